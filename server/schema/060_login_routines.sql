DELIMITER $$

-- May user p_kullanici act for dealer p_cari_artis? 1 or 0. The one rule of who may act for
-- whom; the session's check below and the report site's check of a code's maker both use it.
--
-- Every client connects as its own database user named after its login code, so the
-- session user is the identity; routines that run with definer rights call this before
-- they show or change anything of a dealer:
--   * a dealer (his code in cari, plasiyermi not 'E') only for his own row, and not while
--     his login is stopped (aktif_pasif 'P');
--   * a salesperson whose rights are not withdrawn: every dealer with
--     tum_carileri_gorebilsinmi 'E', otherwise, with carilerini_gorebilsinmi 'E', the
--     dealers he serves as external or internal salesperson;
--   * anybody else (the administrator included): nobody.
-- Rows marked plasiyermi 'E' are not dealers, so no salesperson acts for them.
CREATE FUNCTION fn_kullanici_cari_yetkisi(p_kullanici VARCHAR(80) CHARACTER SET utf8mb4,
                                          p_cari_artis INT) RETURNS TINYINT
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_tum CHAR(1);
    DECLARE v_kendi CHAR(1);

    IF p_cari_artis IS NULL OR p_kullanici IS NULL OR p_kullanici = '' THEN
        RETURN 0;
    END IF;

    -- Account names are case-sensitive while codes compare without case: the first
    -- comparison finds the row through its index, the binary one insists on the same name.
    IF EXISTS (SELECT 1 FROM cari
                WHERE cari_kodu = p_kullanici AND BINARY cari_kodu = BINARY p_kullanici
                  AND plasiyermi <> 'E') THEN
        RETURN EXISTS (SELECT 1 FROM cari
                        WHERE artis = p_cari_artis
                          AND BINARY cari_kodu = BINARY p_kullanici
                          AND aktif_pasif <> 'P');
    END IF;

    -- Scalar subqueries rather than SELECT INTO: no row simply leaves NULL.
    SET v_tum = (SELECT tum_carileri_gorebilsinmi FROM plasiyer
                  WHERE plasiyer_kodu = p_kullanici AND BINARY plasiyer_kodu = BINARY p_kullanici
                    AND yetki_iptalmi <> 'E');
    SET v_kendi = (SELECT carilerini_gorebilsinmi FROM plasiyer
                    WHERE plasiyer_kodu = p_kullanici AND BINARY plasiyer_kodu = BINARY p_kullanici
                      AND yetki_iptalmi <> 'E');

    IF v_tum = 'E' THEN
        RETURN EXISTS (SELECT 1 FROM cari WHERE artis = p_cari_artis AND plasiyermi <> 'E');
    END IF;
    IF v_kendi = 'E' THEN
        RETURN EXISTS (SELECT 1 FROM cari
                        WHERE artis = p_cari_artis
                          AND plasiyermi <> 'E'
                          AND (dis_plasiyer_kodu = p_kullanici OR ic_plasiyer_kodu = p_kullanici));
    END IF;
    RETURN 0;
END$$

-- May the current session act for dealer p_cari_artis? Every client connects as its own
-- database user named after its login code, so the session user is the identity.
CREATE FUNCTION fn_oturum_cari_yetkisi(p_cari_artis INT) RETURNS TINYINT
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    RETURN fn_kullanici_cari_yetkisi(SUBSTRING_INDEX(SESSION_USER(), '@', 1), p_cari_artis);
END$$

-- Salesperson login: his row and rights, or no row when code or password do not match.
-- It also answers no row when d_kodu is not the session's own user, so that it cannot be
-- used to test passwords of other salespeople. A row with yetki_iptalmi 'E' is still
-- returned: the client itself ends quietly for a withdrawn salesperson.
-- The password hash never leaves the server.
CREATE PROCEDURE pr_plasiyer_listesi(d_kodu VARCHAR(80), d_sifre VARCHAR(255))
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    SELECT artis, plasiyer_kodu, plasiyer_adi, yetki_iptalmi,
           carilerini_gorebilsinmi, tum_carileri_gorebilsinmi, hizli_arama_aktifmi,
           plasiyer_musteri_sepetini_gorsunmu, sepete_mudahale_edebilsinmi,
           resim_isleme_aktifmi, oem_yetki, tum_sepeti_gorebilsinmi,
           sepet_bilgilendirme_aktifmi
      FROM plasiyer
     WHERE plasiyer_kodu = d_kodu
       AND BINARY d_kodu = BINARY SUBSTRING_INDEX(SESSION_USER(), '@', 1)
       AND sifre = MD5(d_sifre);
END$$

-- Opens a dealer: his row, or no row when the session may not act for him (or he does not
-- exist). The per-workstation flags all come back because the client picks its own
-- workstation's column by name; the password columns stay on the server.
CREATE PROCEDURE pr_cari_ac(d_deger INT)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    SELECT artis, cari_kodu, unvani, web_cari_kodu, cari_tahsilat_problem_id,
           kampanya, iskonto, paket_cari_id, cari_bolge_id, cari_mensei_id,
           tek_sepetmi, msn, ozel_kod5,
           dis_plasiyer_kodu, dis_plasiyer_artis, dis_plasiyer_adi,
           ic_plasiyer_artis, ic_plasiyer_kodu, ic_plasiyer_adi,
           ulke_kodu, musteri_grup_kodu1, abone_bilgisi, oem_giris, aktif_pasif, plasiyermi,
           yetkili, il, ilce, adres1, adres2, tel1, tel2, faks1, gsm1,
           vergi_dairesi, vergi_no,
           hizli_arama_aktifmi1, hizli_arama_aktifmi2, hizli_arama_aktifmi3, hizli_arama_aktifmi4, hizli_arama_aktifmi5,
           hizli_arama_aktifmi6, hizli_arama_aktifmi7, hizli_arama_aktifmi8, hizli_arama_aktifmi9, hizli_arama_aktifmi10,
           hizli_arama_aktifmi11, hizli_arama_aktifmi12, hizli_arama_aktifmi999,
           sepet_bilgilendirme_aktifmi1, sepet_bilgilendirme_aktifmi2, sepet_bilgilendirme_aktifmi3, sepet_bilgilendirme_aktifmi4,
           sepet_bilgilendirme_aktifmi5, sepet_bilgilendirme_aktifmi6, sepet_bilgilendirme_aktifmi7, sepet_bilgilendirme_aktifmi8,
           sepet_bilgilendirme_aktifmi9, sepet_bilgilendirme_aktifmi10, sepet_bilgilendirme_aktifmi11, sepet_bilgilendirme_aktifmi12,
           sepet_bilgilendirme_aktifmi999
      FROM cari
     WHERE artis = d_deger
       AND fn_oturum_cari_yetkisi(d_deger) = 1;
END$$

DELIMITER ;
