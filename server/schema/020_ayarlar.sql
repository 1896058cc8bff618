-- Server-wide settings: exactly one row, read by the client at login, at start-up
-- (through pr_ayarlar_acilis), when the main window is built and before an order is sent.
CREATE TABLE ayarlar (
    id                          TINYINT UNSIGNED NOT NULL DEFAULT 1 PRIMARY KEY,
    -- login: the client refuses to run unless this equals its own version text exactly
    versiyon                    VARCHAR(10)  NOT NULL,
    url                         VARCHAR(255) NOT NULL DEFAULT '',  -- picture upload page
    resim_klasoru               VARCHAR(255) NOT NULL DEFAULT '',  -- prefix of stok.resim_url
    -- main window
    ftp_klasor_adi              VARCHAR(255) NOT NULL DEFAULT '',  -- full address, bottom strip
    anasayfa0                   VARCHAR(255) NOT NULL DEFAULT '',  -- full address, "Sanal Pos Haber" refresh
    anasayfa2                   VARCHAR(255) NOT NULL DEFAULT '',
    anasayfa3                   VARCHAR(255) NOT NULL DEFAULT '',
    anasayfa4                   VARCHAR(255) NOT NULL DEFAULT '',  -- full address, bank accounts page
    anasayfa6                   VARCHAR(255) NOT NULL DEFAULT '',
    anasayfa7                   VARCHAR(255) NOT NULL DEFAULT '',
    reklamlar                   VARCHAR(255) NOT NULL DEFAULT '',  -- relative to the report site
    dosya_arsivi                VARCHAR(255) NOT NULL DEFAULT '',  -- full address, "Dosyalar"
    download_link               VARCHAR(255) NOT NULL DEFAULT '',  -- catalogue picture folder
    anasayfa_link               VARCHAR(255) NOT NULL DEFAULT '',
    anasayfa_mesaji             VARCHAR(500) NOT NULL DEFAULT '',
    kayan_yazi_aktifmi          CHAR(1)      NOT NULL DEFAULT 'P', -- only 'A' shows the ticker
    kayan_yazi_yukseklik        INT          NOT NULL DEFAULT 0,
    sepet_guncelleme            CHAR(1)      NOT NULL DEFAULT 'H', -- 'E': reload the whole basket on show
    -- order sending
    sepet_gonderme_aktifmi      CHAR(1)      NOT NULL DEFAULT 'H', -- 'A': agreement must be accepted first
    sevk_mesaj                  VARCHAR(500) NOT NULL DEFAULT '',  -- shown to dealers with a blocking collection problem
    sozlesme                    VARCHAR(255) NOT NULL DEFAULT '',  -- full address of the sales agreement
    -- opening settings (pr_ayarlar_acilis)
    odeme_tipi1                 VARCHAR(50)  NOT NULL DEFAULT '',
    program_acilis_mesaji       VARCHAR(1000) NOT NULL DEFAULT '', -- blank: no notice
    sistem_girisi_durduruldumu  CHAR(1)      NOT NULL DEFAULT 'H', -- only 'E' closes the system
    sistem_durdurma_mesaji      VARCHAR(1000) NOT NULL DEFAULT '',
    haberler_sayfasi            VARCHAR(255) NOT NULL DEFAULT '',
    CONSTRAINT ayarlar_tek_satir CHECK (id = 1)
) ENGINE=InnoDB;

DELIMITER $$
-- Opening settings read once per start, after the login; every client role may run it.
CREATE PROCEDURE pr_ayarlar_acilis()
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    SELECT odeme_tipi1, program_acilis_mesaji, sistem_girisi_durduruldumu,
           sistem_durdurma_mesaji, haberler_sayfasi
      FROM ayarlar
     LIMIT 1;
END$$
DELIMITER ;
