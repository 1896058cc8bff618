-- Search log: every catalogue search the client makes, with the number of rows it found, so
-- the distributor sees what dealers look for and do not find.
--
-- Who searched is the session's database user (every client logs in under its own code),
-- taken by the procedure itself; the dealer code, name, salesperson flag and code are kept
-- as the client sent them. A salesperson may search before he has picked a dealer, with an
-- empty dealer code, so the log does not refuse a dealer the session may not act for: it
-- notes in cari_yetkili whether the session could act for the dealer code it sent, and a
-- report that needs trustworthy dealer codes filters on it.
CREATE TABLE tb_kart_arama_sonuclari (
    id                  BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    arama               VARCHAR(500)  NOT NULL,             -- the trimmed search text
    sayi                INT           NOT NULL,             -- result rows
    cari_kodu           VARCHAR(30)   NOT NULL DEFAULT '',
    pls                 CHAR(1)       NOT NULL DEFAULT 'H', -- 'E': a salesperson searched
    cari_adi            VARCHAR(100)  NOT NULL DEFAULT '',
    dis_plasiyer_kodu   VARCHAR(30)   NOT NULL DEFAULT '',
    oturum_kullanicisi  VARCHAR(80)   NOT NULL,             -- the session's database user
    cari_yetkili        TINYINT       NOT NULL DEFAULT 0,   -- 1: the session may act for cari_kodu
    zaman               DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KEY arama_zaman (zaman),
    KEY arama_cari_zaman (cari_kodu, zaman)
) ENGINE=InnoDB;

DELIMITER $$

-- Records one search. The client calls it after every search, so it must not fail on what
-- a client may send: over-long texts are cut to the column and missing ones stored empty.
CREATE PROCEDURE pr_arama_sonucu_kaydetme(
    d_arama             TEXT,
    d_sayi              INT,
    d_cari_kodu         VARCHAR(255),
    d_pls               VARCHAR(255),
    d_cari_adi          VARCHAR(1000),
    d_dis_plasiyer_kodu VARCHAR(255))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_cari_artis INT;

    SET v_cari_artis = (SELECT MIN(artis) FROM cari
                         WHERE cari_kodu = d_cari_kodu AND plasiyermi <> 'E');

    INSERT INTO tb_kart_arama_sonuclari
        (arama, sayi, cari_kodu, pls, cari_adi, dis_plasiyer_kodu, oturum_kullanicisi, cari_yetkili)
    VALUES
        (LEFT(COALESCE(d_arama, ''), 500),
         COALESCE(d_sayi, 0),
         LEFT(COALESCE(d_cari_kodu, ''), 30),
         LEFT(COALESCE(d_pls, ''), 1),
         LEFT(COALESCE(d_cari_adi, ''), 100),
         LEFT(COALESCE(d_dis_plasiyer_kodu, ''), 30),
         LEFT(SUBSTRING_INDEX(SESSION_USER(), '@', 1), 80),
         COALESCE(fn_oturum_cari_yetkisi(v_cari_artis), 0));
END$$

DELIMITER ;

-- The log is written only through the procedure; no client reads or changes the table.
GRANT EXECUTE ON PROCEDURE pr_arama_sonucu_kaydetme TO kora_bayi, kora_plasiyer;
