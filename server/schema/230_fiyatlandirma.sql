-- Pricing of a search for one dealer, and the quick-search suggestions.
--
-- Amounts, all rounded half away from zero to the cent, for the quantity q asked (d_miktar;
-- zero, negative or missing counts as 1, because the client keeps 1 for such a line):
--   kur                       the currency's selling rate (para_birimleri.satis; TL has 1)
--   kora_fiyat                list price of one piece in the item's currency (0: not for sale)
--   kora_fiyat_tl             round(kora_fiyat x kur)
--   carpan                    (1 - iskonto1/100)(1 - iskonto2/100)(1 - iskonto3/100)
--                             (1 - iskonto4/100)(1 - ek_iskonto/100)
--                             (1 - grid_musteri_kampanya_iskontosu/100), kept exact
--   isk                       round(100 x (1 - carpan)), the total discount per cent
--   brut (currency)           round(kora_fiyat x q)
--   brut_tutar_tl             round(brut x kur)                              gross, TL
--   d_net_doviz_fiyati        round(brut x carpan)                           net, currency
--   grid_tl_fiyati_kdvsiz     round(d_net_doviz_fiyati x kur)                net, TL
--   iskonto_tutari            brut_tutar_tl - grid_tl_fiyati_kdvsiz          discount, TL
--   kdv_tutar                 round(grid_tl_fiyati_kdvsiz x kdv / 100)       VAT, TL
--   grid_tl_fiyati = yekun    grid_tl_fiyati_kdvsiz + kdv_tutar              total, TL
--   grid_doviz_fiyati_kdvli   d_net_doviz_fiyati + round(d_net_doviz_fiyati x kdv / 100)
--   d_net_tl_fiyati7          grid_tl_fiyati_kdvsiz (the equivalents list reads this name)
--   kora_kampanya_fiyat       campaign price of one piece before the dealer's own discounts:
--                             round(kora_fiyat x (1 - ek_iskonto/100)(1 - kampanya rate/100)),
--                             0 outside a campaign; kora_kmp_fiyat_tl = round(it x kur)
-- So on every row: net = gross - discount, total = net + VAT, TL = currency x rate.

DELIMITER $$

-- Keeps the searched copy's price and campaign flag equal to what pricing will say, since a
-- search may filter on them ("having (kampanya_varmi='K') and (kora_fiyat>0)").
CREATE TRIGGER trg_stok_fiyat_kopyasi AFTER UPDATE ON stok
FOR EACH ROW
BEGIN
    IF @kora_toplu_yukleme IS NULL
       AND (OLD.liste_fiyati <> NEW.liste_fiyati OR NOT (OLD.kampanya_id <=> NEW.kampanya_id)) THEN
        UPDATE tb_kart_memory_stok
           SET kora_fiyat = NEW.liste_fiyati,
               kampanya_varmi = IF((SELECT aktifmi FROM kampanyalar WHERE artis = NEW.kampanya_id) = 'E', 'K', '')
         WHERE artis = NEW.artis;
    END IF;
END$$

CREATE TRIGGER trg_kampanya_bayragi AFTER UPDATE ON kampanyalar
FOR EACH ROW
BEGIN
    IF @kora_toplu_yukleme IS NULL AND (OLD.aktifmi <> NEW.aktifmi OR OLD.artis <> NEW.artis) THEN
        UPDATE tb_kart_memory_stok m
          JOIN stok s ON s.artis = m.artis
           SET m.kampanya_varmi = IF(s.kampanya_id = NEW.artis AND NEW.aktifmi = 'E', 'K', '')
         WHERE s.kampanya_id IN (OLD.artis, NEW.artis);
    END IF;
END$$

-- The priced search.
--
-- Who: the dealer is looked up by d_cari_kodu in cari, and the session must be allowed to
-- act for him (fn_oturum_cari_yetkisi: a dealer for himself, a salesperson for the dealers
-- his rights give him). Otherwise the call fails with SQLSTATE 45000 and the message
-- "Bu cari hesabın fiyatlarını görme yetkiniz yok: <code>", before any search runs; an
-- unknown code gets the same answer. A salesperson who has not chosen a dealer yet
-- (d_cari_kodu empty) sees list prices without any dealer discount.
--
-- Every rate comes from the dealer's own rows (cari, the discount tables, the campaigns);
-- d_ozel_kod5, d_aktif_odeme, d_cari_kampanya, d_cari_iskonto, d_cari_id, d_cari_bolge and
-- d_cari_mensei_id are accepted for the client's sake and not used.
--
-- What: d_baslangic and d_sorgu are checked by pr_stok_sorgusu_denetle (a text it refuses
-- fails with "Arama kabul edilmedi: <reason>", nothing runs) and at most 5000 products are
-- priced (a text without a limit gets "limit 5000"; a larger limit is refused). The search
-- runs as "select distinct artis[, having columns] <d_sorgu>" into a numbered temporary
-- list, so its order and limit are kept and its having may name kampanya_varmi and
-- kora_fiyat; then one row per product comes back in that order.
CREATE PROCEDURE pr_stok_sorgu_son(
    d_baslangic       TEXT,
    d_sorgu           TEXT,
    d_ozel_kod5       VARCHAR(255),
    d_aktif_odeme     VARCHAR(255),
    d_cari_kodu       VARCHAR(255),
    d_miktar          DOUBLE,
    d_cari_kampanya   DOUBLE,
    d_cari_iskonto    DOUBLE,
    d_cari_id         INT,
    d_cari_bolge      INT,
    d_cari_mensei_id  INT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_kod VARCHAR(255) DEFAULT TRIM(COALESCE(d_cari_kodu, ''));
    DECLARE v_kullanici VARCHAR(80) DEFAULT SUBSTRING_INDEX(SESSION_USER(), '@', 1);
    DECLARE v_cari_artis INT DEFAULT NULL;
    DECLARE v_ozel_kod5 VARCHAR(30) DEFAULT NULL;
    DECLARE v_odeme VARCHAR(40) DEFAULT NULL;
    DECLARE v_bolge INT DEFAULT NULL;
    DECLARE v_iskonto DECIMAL(5,2) DEFAULT 0;
    DECLARE v_kampanya DECIMAL(5,2) DEFAULT 0;
    DECLARE v_miktar DECIMAL(16,4) DEFAULT 1;
    DECLARE v_hata VARCHAR(200);
    DECLARE v_ek VARCHAR(1000);
    DECLARE v_limit BIGINT;
    DECLARE v_mesaj VARCHAR(250);

    IF v_kod = '' THEN
        IF NOT EXISTS (SELECT 1 FROM plasiyer
                        WHERE plasiyer_kodu = v_kullanici
                          AND BINARY plasiyer_kodu = BINARY v_kullanici
                          AND yetki_iptalmi <> 'E') THEN
            SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Fiyatlar için bir cari hesap seçilmelidir.';
        END IF;
    ELSE
        SET v_cari_artis = (SELECT MIN(artis) FROM cari WHERE cari_kodu = v_kod AND plasiyermi <> 'E');
        IF v_cari_artis IS NULL OR COALESCE(fn_oturum_cari_yetkisi(v_cari_artis), 0) <> 1 THEN
            SET v_mesaj = LEFT(CONCAT('Bu cari hesabın fiyatlarını görme yetkiniz yok: ', v_kod), 250);
            SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_mesaj;
        END IF;
        SELECT ozel_kod5, musteri_grup_kodu1, cari_bolge_id, iskonto, kampanya
          INTO v_ozel_kod5, v_odeme, v_bolge, v_iskonto, v_kampanya
          FROM cari WHERE artis = v_cari_artis;
    END IF;

    CALL pr_stok_sorgusu_denetle(d_baslangic, d_sorgu, v_hata, v_ek, v_limit);
    IF v_hata IS NULL AND v_limit > 5000 THEN
        SET v_hata = 'En çok 5000 ürün istenebilir.';
    END IF;
    IF v_hata IS NOT NULL THEN
        SET v_mesaj = LEFT(CONCAT('Arama kabul edilmedi: ', v_hata), 250);
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_mesaj;
    END IF;

    IF d_miktar IS NOT NULL AND d_miktar > 0 AND d_miktar < 1e12 THEN
        SET v_miktar = CAST(d_miktar AS DECIMAL(16,4));
    END IF;

    DROP TEMPORARY TABLE IF EXISTS tmp_kora_stok_sorgu;
    EXECUTE IMMEDIATE CONCAT(
        'create temporary table tmp_kora_stok_sorgu',
        ' (kora_sira int not null auto_increment primary key) engine=memory',
        ' select distinct artis', IF(v_ek = '', '', CONCAT(',', v_ek)), ' ', d_sorgu,
        IF(v_limit IS NULL, ' limit 5000', ''));

    SELECT f.artis, f.stok_kodu, f.urun_adi, f.grubu, f.tedarikci, f.tedarikci_kodu,
           f.grup_id, f.paket_stok_id, f.arac_marka, f.arac_model, f.arac_yil,
           f.birimi, f.minumum_siparis_adedi, f.bakiyeniz, f.bakiye, f.gumruk_bakiye, f.durum,
           f.kora_fiyat, f.kora_fiyat_doviz_id, f.kora_fiyat_tl,
           CONCAT(FORMAT(f.kora_fiyat, 2, 'tr_TR'), ' ', f.kisa_adi) AS musteri_fiyati,
           CONCAT(FORMAT(f.kora_fiyat_tl, 2, 'tr_TR'), ' TL') AS musteri_tl_fiyati,
           f.kora_fiyat AS standart_liste_fiyati,
           f.kora_fiyat_tl AS standart_liste_fiyati_tl,
           f.iskonto1, f.iskonto2, f.iskonto3, f.iskonto4, f.ek_iskonto,
           CAST(ROUND(100 * (1 - f.carpan), 2) AS DECIMAL(6,2)) AS isk,
           f.kur, f.kdv, f.miktar,
           f.brut_tutar_tl,
           CAST(f.brut_tutar_tl - f.grid_tl_fiyati_kdvsiz AS DECIMAL(18,2)) AS iskonto_tutari,
           f.grid_tl_fiyati_kdvsiz,
           f.kdv_tutar,
           CAST(f.grid_tl_fiyati_kdvsiz + f.kdv_tutar AS DECIMAL(18,2)) AS grid_tl_fiyati,
           CAST(f.grid_tl_fiyati_kdvsiz + f.kdv_tutar AS DECIMAL(18,2)) AS yekun,
           f.d_net_doviz_fiyati,
           CAST(f.d_net_doviz_fiyati + ROUND(f.d_net_doviz_fiyati * f.kdv / 100, 2) AS DECIMAL(18,2))
               AS grid_doviz_fiyati_kdvli,
           f.grid_tl_fiyati_kdvsiz AS d_net_tl_fiyati7,
           f.kampanya_varmi, f.kampanya, f.kampanya_kodu, f.kampanya_iskonto_aktifmi,
           f.kampanya_aciklamasi, f.grid_musteri_kampanya_iskontosu,
           f.kora_kampanya_fiyat,
           IF(f.kampanya_varmi = 'K', f.kora_fiyat_doviz_id, 0) AS kora_kmp_dvz_id,
           IF(f.kampanya_varmi = 'K', CONCAT(FORMAT(f.kora_kampanya_fiyat, 2, 'tr_TR'), ' ', f.kisa_adi), '')
               AS musteri_kmp_fiyati,
           CAST(ROUND(f.kora_kampanya_fiyat * f.kur, 2) AS DECIMAL(18,2)) AS kora_kmp_fiyat_tl,
           f.puan_orani, f.yeni_urun, f.resim_varmi, f.resim_url,
           CAST(0 AS DECIMAL(12,2)) AS sepet,
           f.teknik_resim_varmi, f.esdeger_varmi, f.oem_kod_varmi, f.arac_varmi,
           f.stok_ozellik_varmi, f.stok_parcalari_varmi, f.stok_bilgi_paylasimi_varmi,
           f.eski_numara_varmi, f.rakip_kod_varmi
      FROM (
        SELECT b.*,
               CAST(ROUND(b.brut_doviz * b.kur, 2) AS DECIMAL(18,2)) AS brut_tutar_tl,
               CAST(ROUND(ROUND(b.brut_doviz * b.carpan, 2) * b.kur, 2) AS DECIMAL(18,2))
                   AS grid_tl_fiyati_kdvsiz,
               CAST(ROUND(ROUND(ROUND(b.brut_doviz * b.carpan, 2) * b.kur, 2) * b.kdv / 100, 2)
                    AS DECIMAL(18,2)) AS kdv_tutar,
               CAST(ROUND(b.brut_doviz * b.carpan, 2) AS DECIMAL(18,2)) AS d_net_doviz_fiyati,
               CAST(ROUND(b.kora_fiyat * b.kur, 2) AS DECIMAL(18,2)) AS kora_fiyat_tl,
               CAST(IF(b.kampanya_varmi = 'K',
                       ROUND(b.kora_fiyat * (1 - b.ek_iskonto / 100)
                             * (1 - b.grid_musteri_kampanya_iskontosu / 100), 2), 0)
                    AS DECIMAL(18,2)) AS kora_kampanya_fiyat
          FROM (
            SELECT t.kora_sira, m.artis, m.stok_kodu, m.urun_adi, m.grubu, m.tedarikci,
                   m.tedarikci_kodu, m.grup_id, s.paket_stok_id, m.arac_marka, m.arac_model,
                   m.arac_yil, s.birimi, s.minumum_siparis_adedi,
                   COALESCE(cb.miktar, 0) AS bakiyeniz,
                   s.bakiye, s.gumruk_bakiye,
                   CASE WHEN s.bakiye > s.kritik_miktar THEN 'Var'
                        WHEN s.bakiye > 0 THEN 'Kritik'
                        WHEN s.yolda > 0 THEN 'Yolda'
                        ELSE 'Yok' END AS durum,
                   s.liste_fiyati AS kora_fiyat,
                   s.para_birimi_id AS kora_fiyat_doviz_id,
                   pb.kisa_adi, pb.satis AS kur, kd.oran AS kdv,
                   CAST(v_miktar AS DECIMAL(16,4)) AS miktar,
                   CAST(ROUND(s.liste_fiyati * v_miktar, 2) AS DECIMAL(18,2)) AS brut_doviz,
                   COALESCE(g1.iskonto, g0.iskonto, 0) AS iskonto1,
                   IF(v_cari_artis IS NULL, 0, v_iskonto) AS iskonto2,
                   COALESCE(oi.iskonto, 0) AS iskonto3,
                   COALESCE(bi.iskonto, 0) AS iskonto4,
                   CAST(IF(k.aktifmi = 'E' AND k.iskonto_aktifmi = 'E', k.iskonto_orani, 0)
                        AS DECIMAL(5,2)) AS ek_iskonto,
                   CAST(IF(k.aktifmi = 'E' AND k.iskonto_aktifmi = 'E' AND v_cari_artis IS NOT NULL,
                           v_kampanya, 0) AS DECIMAL(5,2)) AS grid_musteri_kampanya_iskontosu,
                   (1 - COALESCE(g1.iskonto, g0.iskonto, 0) / 100)
                     * (1 - IF(v_cari_artis IS NULL, 0, v_iskonto) / 100)
                     * (1 - COALESCE(oi.iskonto, 0) / 100)
                     * (1 - COALESCE(bi.iskonto, 0) / 100)
                     * (1 - IF(k.aktifmi = 'E' AND k.iskonto_aktifmi = 'E', k.iskonto_orani, 0) / 100)
                     * (1 - IF(k.aktifmi = 'E' AND k.iskonto_aktifmi = 'E' AND v_cari_artis IS NOT NULL,
                               v_kampanya, 0) / 100) AS carpan,
                   IF(k.aktifmi = 'E', 'K', '') AS kampanya_varmi,
                   IF(k.aktifmi = 'E', k.kampanya_adi, '') AS kampanya,
                   IF(k.aktifmi = 'E', k.kampanya_kodu, '') AS kampanya_kodu,
                   IF(k.aktifmi = 'E', k.iskonto_aktifmi, 'H') AS kampanya_iskonto_aktifmi,
                   IF(k.aktifmi = 'E', k.aciklama, '') AS kampanya_aciklamasi,
                   td.puan_orani, m.yeni_urun, m.resim_varmi, m.resim_url,
                   m.teknik_resim_varmi, m.esdeger_varmi, m.oem_kod_varmi, m.arac_varmi,
                   m.stok_ozellik_varmi, m.stok_parcalari_varmi, m.stok_bilgi_paylasimi_varmi,
                   m.eski_numara_varmi, m.rakip_kod_varmi
              FROM tmp_kora_stok_sorgu t
              JOIN tb_kart_memory_stok m ON m.artis = t.artis
              JOIN stok s ON s.artis = t.artis
              JOIN para_birimleri pb ON pb.artis = s.para_birimi_id
              JOIN kdv_oranlari kd ON kd.artis = s.kdv_id
              LEFT JOIN tedarikciler td ON td.artis = s.tedarikci_id
              LEFT JOIN kampanyalar k ON k.artis = s.kampanya_id
              LEFT JOIN cari_grup_iskontolari g1 ON g1.ozel_kod5 = v_ozel_kod5 AND g1.grubu = s.grubu
              LEFT JOIN cari_grup_iskontolari g0 ON g0.ozel_kod5 = v_ozel_kod5 AND g0.grubu = ''
              LEFT JOIN odeme_grubu_iskontolari oi ON oi.musteri_grup_kodu1 = v_odeme
              LEFT JOIN bolge_iskontolari bi ON bi.cari_bolge_id = v_bolge
              LEFT JOIN cari_stok_bakiyeleri cb ON cb.cari_artis = v_cari_artis AND cb.stok_artis = t.artis
          ) b
      ) f
     ORDER BY f.kora_sira;

    DROP TEMPORARY TABLE tmp_kora_stok_sorgu;
END$$

-- Quick-search suggestions. d_sorgu is the client's condition: one or more
-- "(tex_text like '%word%')" joined by " and " (a word without quotes or backslashes);
-- anything else fails with "Öneri araması kabul edilmedi.". The words are searched through
-- the index (fn_arama_modu), so the products are those of the LIKE conditions.
-- A suggestion runs on every key from the third character on, when a word of three
-- letters can match a tenth of a large catalogue; so it looks at the first 500 matching
-- active products only, and answers at most 20 rows of product name and supplier, by name.
-- grup_id is the equivalence group when all those products of the name and supplier share
-- one, otherwise -1, so that picking the row lists that product name (the pick of a
-- negative group searches by name) rather than one arbitrary group or every product
-- without a group.
CREATE PROCEDURE pr_hzl(d_sorgu TEXT)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_kosul TEXT;
    DECLARE v_kelimeler TEXT;

    IF d_sorgu IS NULL OR CHAR_LENGTH(d_sorgu) > 2000
       OR d_sorgu NOT REGEXP '(?-i)^\\(tex_text like ''%[^''\\\\]*%''\\)( and \\(tex_text like ''%[^''\\\\]*%''\\))*$' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Öneri araması kabul edilmedi.';
    END IF;

    -- "(tex_text like '%A%') and (tex_text like '%B%')" -> "A B"; an empty word stays empty
    -- and, like its LIKE '%%', restricts nothing.
    SET v_kelimeler = REGEXP_REPLACE(d_sorgu, '(?-i)\\(tex_text like ''%([^''\\\\]*)%''\\)( and )?', '\\1 ');
    SET v_kosul = fn_arama_modu(v_kelimeler, 'tex_text');

    EXECUTE IMMEDIATE CONCAT(
        'select m.urun_adi, m.tedarikci,',
        '       if(count(distinct m.grup_id) = 1 and min(m.grup_id) > 0, min(m.grup_id), -1) as grup_id',
        '  from (select artis from tb_kart_memory_stok where (aktif_pasif = ''A'') and ', v_kosul,
        ' limit 500) x',
        '  join tb_kart_memory_stok m on m.artis = x.artis',
        ' group by m.urun_adi, m.tedarikci',
        ' order by m.urun_adi, m.tedarikci limit 20');
END$$

DELIMITER ;
