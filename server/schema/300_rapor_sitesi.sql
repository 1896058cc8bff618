-- What the report web site shows and how it reaches the database.
--
-- The site connects as its own account, kora_site, which may only read: the tables of its
-- pages, the columns of cari and plasiyer that are not passwords, and one routine that
-- answers whether the user who asked for a web code may act for a dealer. It never sees
-- kora_gizli; it gets the web code secret from its own secret file.

-- Account movements of a dealer: invoices are debts (borc), collections and returns are
-- credits (alacak). The balance is always computed from these rows, never stored.
CREATE TABLE cari_hareketleri (
    artis       INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis  INT           NOT NULL,
    tarih       DATE          NOT NULL,
    vade        DATE          NULL,                      -- due date of an invoice
    evrak_turu  VARCHAR(20)   NOT NULL,                  -- Fatura, Tahsilat, Çek, İade, Sanal Pos
    evrak_no    VARCHAR(30)   NOT NULL DEFAULT '',
    aciklama    VARCHAR(200)  NOT NULL DEFAULT '',
    borc        DECIMAL(18,2) NOT NULL DEFAULT 0,
    alacak      DECIMAL(18,2) NOT NULL DEFAULT 0,
    KEY cari_tarih (cari_artis, tarih, artis)
) ENGINE=InnoDB;

-- Cheques and promissory notes a dealer has given.
CREATE TABLE cek_senet (
    artis         INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis    INT           NOT NULL,
    tur           VARCHAR(10)   NOT NULL,                -- Çek, Senet
    seri_no       VARCHAR(30)   NOT NULL,
    banka         VARCHAR(60)   NOT NULL DEFAULT '',
    sube          VARCHAR(60)   NOT NULL DEFAULT '',
    kesideci      VARCHAR(100)  NOT NULL DEFAULT '',
    giris_tarihi  DATE          NOT NULL,
    vade          DATE          NOT NULL,
    tutar         DECIMAL(18,2) NOT NULL,
    durum         VARCHAR(20)   NOT NULL DEFAULT 'Portföyde',  -- Portföyde, Bankada, Tahsil Edildi, Karşılıksız
    KEY cari_vade (cari_artis, vade)
) ENGINE=InnoDB;

-- Order lines. The order sending routine writes one row per sent basket line; sevk_miktari
-- grows as the warehouse ships, and what is left (miktar - sevk_miktari) is the dealer's
-- unshipped balance of that product.
CREATE TABLE siparis_detay (
    artis          INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    siparis_artis  INT           NOT NULL,
    paket_stok_id  INT           NOT NULL DEFAULT 0,
    stok_artis     INT           NOT NULL DEFAULT 0,
    stok_kodu      VARCHAR(50)   NOT NULL,
    urun_adi       VARCHAR(200)  NOT NULL DEFAULT '',
    tedarikci      VARCHAR(100)  NOT NULL DEFAULT '',
    birim          VARCHAR(20)   NOT NULL DEFAULT 'ADET',
    miktar         DECIMAL(18,2) NOT NULL,
    sevk_miktari   DECIMAL(18,2) NOT NULL DEFAULT 0,
    fiyat          DECIMAL(18,4) NOT NULL DEFAULT 0,     -- net unit price, VAT excluded
    kdv            DECIMAL(5,2)  NOT NULL DEFAULT 0,     -- VAT rate in per cent
    tutar          DECIMAL(18,2) NOT NULL DEFAULT 0,     -- miktar * fiyat
    KEY siparis_artis (siparis_artis),
    KEY paket_stok_id (paket_stok_id),
    KEY stok_kodu (stok_kodu)
) ENGINE=InnoDB;

-- The history of an order's state; its current state is its latest row.
CREATE TABLE siparis_durumlari (
    artis          INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    siparis_artis  INT          NOT NULL,
    -- Onay Bekliyor, Onaylandı, Hazırlanıyor, Kısmi Sevk, Sevk Edildi, İptal
    durum          VARCHAR(30)  NOT NULL,
    tarih          DATETIME     NOT NULL,
    aciklama       VARCHAR(200) NOT NULL DEFAULT '',
    KEY siparis_tarih (siparis_artis, tarih, artis)
) ENGINE=InnoDB;

-- The current state of every order, for the pages that filter or group by it.
CREATE VIEW vw_siparis_son_durum AS
SELECT s.artis, s.cari_artis, s.cari_kodu, s.unvani, s.tarih, s.tutar, s.kdv, s.yekun, s.aciklama,
       s.giris_plasiyer_kodu, s.plasiyermi_gonderdi,
       COALESCE((SELECT d.durum FROM siparis_durumlari d
                  WHERE d.siparis_artis = s.artis
                  ORDER BY d.tarih DESC, d.artis DESC LIMIT 1), 'Onay Bekliyor') AS durum
  FROM siparis s;

-- A dealer's stock follow list: products he wants to hear about in a quantity he names.
-- 'Mevcut' marks a request the stock can now meet.
CREATE TABLE stok_bekleme_listesi (
    artis         INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis    INT           NOT NULL,
    unvani        VARCHAR(100)  NOT NULL DEFAULT '',
    stok_artis    INT           NOT NULL DEFAULT 0,
    stok_kodu     VARCHAR(50)   NOT NULL,
    stok_adi      VARCHAR(200)  NOT NULL DEFAULT '',
    miktar        DECIMAL(18,2) NOT NULL DEFAULT 0,
    durum         VARCHAR(20)   NOT NULL DEFAULT 'Bekliyor',  -- Bekliyor, Mevcut
    kayit_zamani  DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KEY cari_durum (cari_artis, durum)
) ENGINE=InnoDB;

-- A dealer's price follow list: products he wants to hear about when their price drops.
CREATE TABLE fiyat_takip_listesi (
    artis         INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis    INT           NOT NULL,
    stok_artis    INT           NOT NULL DEFAULT 0,
    stok_kodu     VARCHAR(50)   NOT NULL,
    urun_adi      VARCHAR(200)  NOT NULL DEFAULT '',
    takip_fiyati  DECIMAL(18,2) NOT NULL,               -- the price when he started following
    kayit_zamani  DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KEY cari_artis (cari_artis)
) ENGINE=InnoDB;

-- A dealer's comparison list, one row per product.
CREATE TABLE tb_kart_urun_karsilastirma (
    artis         INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_kodu     VARCHAR(30)  NOT NULL,
    stok_artis    INT          NOT NULL,
    grup_id       INT          NOT NULL DEFAULT 0,
    kayit_zamani  DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KEY cari_stok (cari_kodu, stok_artis)
) ENGINE=InnoDB;

-- List price changes of the catalogue, newest first on the pages.
CREATE TABLE fiyat_degisiklikleri (
    artis        INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_kodu    VARCHAR(50)   NOT NULL,
    urun_adi     VARCHAR(200)  NOT NULL DEFAULT '',
    tedarikci    VARCHAR(100)  NOT NULL DEFAULT '',
    eski_fiyat   DECIMAL(18,2) NOT NULL,
    yeni_fiyat   DECIMAL(18,2) NOT NULL,
    para_birimi  VARCHAR(10)   NOT NULL DEFAULT 'TL',
    tarih        DATE          NOT NULL,
    KEY tarih (tarih),
    KEY stok_kodu (stok_kodu)
) ENGINE=InnoDB;

-- "Write to us, we find it": products a dealer could not find, with the distributor's answer.
-- sonuc 'E' marks an answered request; the client's poller shows answers whose
-- ekranda_gosterildimi is 'E'.
CREATE TABLE tb_kart_bize_yazin_stogu_bulalim (
    artis                 INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis            INT           NOT NULL,
    aranan                VARCHAR(200)  NOT NULL,
    aciklama              VARCHAR(500)  NOT NULL DEFAULT '',
    sonuc                 CHAR(1)       NOT NULL DEFAULT 'H',
    cevap                 VARCHAR(1000) NOT NULL DEFAULT '',
    ekranda_gosterildimi  CHAR(1)       NOT NULL DEFAULT 'H',
    kayit_zamani          DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    cevap_zamani          DATETIME      NULL,
    KEY cari_artis (cari_artis)
) ENGINE=InnoDB;

-- The distributor's bank accounts for transfers.
CREATE TABLE banka_hesaplari (
    artis        INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    banka        VARCHAR(60)  NOT NULL,
    sube         VARCHAR(60)  NOT NULL DEFAULT '',
    sube_kodu    VARCHAR(10)  NOT NULL DEFAULT '',
    hesap_no     VARCHAR(30)  NOT NULL DEFAULT '',
    iban         VARCHAR(34)  NOT NULL,
    para_birimi  VARCHAR(10)  NOT NULL DEFAULT 'TL',
    sira         INT          NOT NULL DEFAULT 0
) ENGINE=InnoDB;

-- Files offered for download: catalogues, other documents, salespeople's documents.
CREATE TABLE kora_dosyalar (
    artis      INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    bolum      VARCHAR(20)   NOT NULL,                  -- katalog, diger, plasiyer
    ad         VARCHAR(100)  NOT NULL,
    aciklama   VARCHAR(300)  NOT NULL DEFAULT '',
    dosya_adi  VARCHAR(100)  NOT NULL,
    tarih      DATE          NOT NULL,
    KEY bolum (bolum)
) ENGINE=InnoDB;

-- Monthly sales targets of the salespeople, as order totals of the dealers they serve.
CREATE TABLE plasiyer_hedefleri (
    plasiyer_kodu  VARCHAR(30)   NOT NULL,
    yil            INT           NOT NULL,
    ay             INT           NOT NULL,
    hedef_tutar    DECIMAL(18,2) NOT NULL,
    PRIMARY KEY (plasiyer_kodu, yil, ay)
) ENGINE=InnoDB;

-- Complaints a dealer has made, with the distributor's answer.
CREATE TABLE musteri_sikayetleri (
    artis       INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_artis  INT           NOT NULL,
    tarih       DATE          NOT NULL,
    konu        VARCHAR(100)  NOT NULL,
    aciklama    VARCHAR(1000) NOT NULL DEFAULT '',
    durum       VARCHAR(20)   NOT NULL DEFAULT 'Açık',   -- Açık, İnceleniyor, Kapandı
    cevap       VARCHAR(1000) NOT NULL DEFAULT '',
    KEY cari_artis (cari_artis)
) ENGINE=InnoDB;

-- Details of catalogue items that the item's detail tabs show; tb_kart_memory_stok flags the
-- items that have them (eski_numara_varmi, stok_ozellik_varmi, stok_parcalari_varmi,
-- teknik_resim_varmi).
CREATE TABLE stok_eski_numaralari (
    artis           INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_artis      INT          NOT NULL,
    eski_stok_kodu  VARCHAR(50)  NOT NULL,
    degisim_tarihi  DATE         NOT NULL,
    aciklama        VARCHAR(200) NOT NULL DEFAULT '',
    KEY stok_artis (stok_artis)
) ENGINE=InnoDB;

-- Properties in the language of a country; ulke_kodu '' holds what every country reads.
CREATE TABLE stok_ozellikleri (
    artis       INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_artis  INT          NOT NULL,
    ulke_kodu   VARCHAR(10)  NOT NULL DEFAULT '',
    sira        INT          NOT NULL DEFAULT 0,
    ozellik     VARCHAR(60)  NOT NULL,
    deger       VARCHAR(100) NOT NULL,
    KEY stok_ulke (stok_artis, ulke_kodu)
) ENGINE=InnoDB;

-- The pieces a kit consists of.
CREATE TABLE stok_parcalari (
    artis       INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_artis  INT           NOT NULL,
    parca_kodu  VARCHAR(50)   NOT NULL,
    parca_adi   VARCHAR(200)  NOT NULL,
    miktar      DECIMAL(12,2) NOT NULL DEFAULT 1,
    KEY stok_artis (stok_artis)
) ENGINE=InnoDB;

CREATE TABLE stok_teknik_bilgileri (
    artis       INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_artis  INT          NOT NULL,
    sira        INT          NOT NULL DEFAULT 0,
    baslik      VARCHAR(60)  NOT NULL,
    bilgi       VARCHAR(500) NOT NULL,
    KEY stok_artis (stok_artis)
) ENGINE=InnoDB;

-- What dealers and salespeople share about a product (bayi_kodu: who shared it), with an
-- optional picture.
CREATE TABLE tb_kart_stok_bilgi_paylasimi (
    artis         INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    stok_kodu     VARCHAR(50)  NOT NULL,
    bayi_kodu     VARCHAR(30)  NOT NULL DEFAULT '',
    aciklama      TEXT         NOT NULL,
    resim         LONGBLOB     NULL,
    kayit_zamani  DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KEY stok_kodu (stok_kodu)
) ENGINE=InnoDB;

DELIMITER $$

-- May the user p_veren act for dealer p_cari_artis? 1 or 0.
--
-- The report site asks about the user who made a web code, since that user is not the
-- site's own session: the same rule as the session's check, through the one function.
CREATE FUNCTION fn_site_cari_yetkisi(p_veren VARCHAR(80) CHARACTER SET utf8mb4, p_cari_artis INT)
    RETURNS TINYINT
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    RETURN fn_kullanici_cari_yetkisi(p_veren, p_cari_artis);
END$$

DELIMITER ;

-- The site's account. Accounts are server-wide while every load makes one database, so the
-- account is created when missing and its password set again; its privileges in this
-- database are forgotten first and granted again below.
DELIMITER $$
CREATE PROCEDURE kora_site_hesabi()
    MODIFIES SQL DATA
BEGIN
    DECLARE v_bitti BOOL DEFAULT FALSE;
    DECLARE v_hesap VARCHAR(100);
    DECLARE v_tablo VARCHAR(64);
    DECLARE c_tablolar CURSOR FOR
        -- Read by the pages. Catalogue tables are granted only when the schema has them.
        SELECT table_name FROM information_schema.tables
         WHERE table_schema = DATABASE()
           AND table_name IN (
               'ayarlar', 'siparis', 'kora_teklif_mesajlari', 'tb_kart_arama_sonuclari',
               'cari_hareketleri', 'cek_senet', 'siparis_detay', 'siparis_durumlari',
               'vw_siparis_son_durum', 'stok_bekleme_listesi', 'fiyat_takip_listesi',
               'tb_kart_urun_karsilastirma', 'fiyat_degisiklikleri',
               'tb_kart_bize_yazin_stogu_bulalim', 'banka_hesaplari', 'kora_dosyalar',
               'plasiyer_hedefleri', 'musteri_sikayetleri',
               'stok', 'tb_kart_memory_stok', 'tb_kart_memory_stok_oem', 'tedarikciler',
               'para_birimleri', 'siparis_listesi', 'tb_kart_stok_bilgi_paylasimi',
               'olusturulan_arac', 'olusturulan_modeller', 'tb_kart_motor_kodlari',
               'kampanyalar', 'vw_stok_arac_listesi', 'stok_eski_numaralari', 'stok_ozellikleri',
               'stok_parcalari',
               'stok_teknik_bilgileri');
    DECLARE c_hesaplar CURSOR FOR
        SELECT '''kora_site''@''localhost''' UNION ALL SELECT '''kora_site''@''127.0.0.1''';
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_bitti = TRUE;

    IF COALESCE(@kora_site_sifre, '') = '' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rapor sitesi sifresi verilmedi';
    END IF;

    DELETE FROM mysql.db           WHERE Db = DATABASE() AND User = 'kora_site';
    DELETE FROM mysql.tables_priv  WHERE Db = DATABASE() AND User = 'kora_site';
    DELETE FROM mysql.columns_priv WHERE Db = DATABASE() AND User = 'kora_site';
    DELETE FROM mysql.procs_priv   WHERE Db = DATABASE() AND User = 'kora_site';
    FLUSH PRIVILEGES;

    OPEN c_hesaplar;
    hesap: LOOP
        FETCH c_hesaplar INTO v_hesap;
        IF v_bitti THEN
            LEAVE hesap;
        END IF;
        EXECUTE IMMEDIATE CONCAT('CREATE USER IF NOT EXISTS ', v_hesap);
        EXECUTE IMMEDIATE CONCAT('ALTER USER ', v_hesap, ' IDENTIFIED BY ', QUOTE(@kora_site_sifre));
        -- Everything but the passwords and the hashes.
        EXECUTE IMMEDIATE CONCAT('GRANT SELECT (artis, cari_kodu, unvani, web_cari_kodu, ',
            'paket_cari_id, msn, ozel_kod5, kampanya, iskonto, tek_sepetmi, ',
            'dis_plasiyer_kodu, dis_plasiyer_adi, ic_plasiyer_kodu, ic_plasiyer_adi, ',
            'ulke_kodu, musteri_grup_kodu1, abone_bilgisi, aktif_pasif, plasiyermi, ',
            'yetkili, il, ilce, adres1, adres2, tel1, tel2, faks1, gsm1, vergi_dairesi, ',
            'vergi_no) ON cari TO ', v_hesap);
        EXECUTE IMMEDIATE CONCAT('GRANT SELECT (artis, plasiyer_kodu, plasiyer_adi, ',
            'yetki_iptalmi, carilerini_gorebilsinmi, tum_carileri_gorebilsinmi, ',
            'hizli_arama_aktifmi, sepete_mudahale_edebilsinmi, resim_isleme_aktifmi, ',
            'oem_yetki) ON plasiyer TO ', v_hesap);
        EXECUTE IMMEDIATE CONCAT('GRANT EXECUTE ON FUNCTION fn_site_cari_yetkisi TO ', v_hesap);
    END LOOP;
    CLOSE c_hesaplar;

    SET v_bitti = FALSE;
    OPEN c_tablolar;
    tablo: LOOP
        FETCH c_tablolar INTO v_tablo;
        IF v_bitti THEN
            LEAVE tablo;
        END IF;
        EXECUTE IMMEDIATE CONCAT('GRANT SELECT ON `', v_tablo, '` TO ''kora_site''@''localhost''');
        EXECUTE IMMEDIATE CONCAT('GRANT SELECT ON `', v_tablo, '` TO ''kora_site''@''127.0.0.1''');
    END LOOP;
    CLOSE c_tablolar;
END$$
DELIMITER ;

CALL kora_site_hesabi();
DROP PROCEDURE kora_site_hesabi;
