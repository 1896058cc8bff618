-- What the main window reads for itself: the pages it shows from memory, the message the
-- distributor leaves for a dealer's first screen and the account reconciliations a dealer
-- still has to confirm.

-- HTML texts the client shows without asking the report site, by code; "sorgulaniyor" is
-- the page a report view shows while its real page loads.
CREATE TABLE tb_kart_html_kodlar (
    kod   VARCHAR(50) NOT NULL PRIMARY KEY,
    html  MEDIUMTEXT  NOT NULL
) ENGINE=InnoDB;

-- Messages for a dealer's first screen; the client shows one per start.
CREATE TABLE tb_musteri_acilis_mesajlari (
    artis      INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_kodu  VARCHAR(30)   NOT NULL,
    aciklama   VARCHAR(2000) NOT NULL,
    KEY cari_kodu (cari_kodu)
) ENGINE=InnoDB;

-- The client reads the messages with a plain SELECT by dealer code. Through this view a
-- session sees only the messages of the dealers it may act for, so another dealer's code in
-- the statement shows nothing. Inside a definer's view SESSION_USER() is still the client's
-- login, which is what fn_oturum_cari_yetkisi checks.
CREATE SQL SECURITY DEFINER VIEW musteriye_acilis_mesaji AS
    SELECT m.artis, m.cari_kodu, m.aciklama
      FROM tb_musteri_acilis_mesajlari m
      JOIN cari c ON c.cari_kodu = m.cari_kodu
     WHERE fn_oturum_cari_yetkisi(c.artis) = 1;

-- Monthly account reconciliations: the balance of a period that the dealer is asked to
-- confirm on the report site. A period stays pending until it is confirmed there.
CREATE TABLE cari_mutabakatlari (
    artis        INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_kodu    VARCHAR(30)   NOT NULL,
    yil          SMALLINT      NOT NULL,
    ay           TINYINT       NOT NULL,
    bakiye       DECIMAL(18,2) NOT NULL DEFAULT 0,
    onaylandimi  CHAR(1)       NOT NULL DEFAULT 'H',  -- 'E': confirmed by the dealer
    onay_zamani  DATETIME      NULL,
    UNIQUE KEY donem (cari_kodu, yil, ay),
    CONSTRAINT cari_mutabakatlari_ay CHECK (ay BETWEEN 1 AND 12)
) ENGINE=InnoDB;

DELIMITER $$

-- The dealer's pending reconciliations: how many there are (miktar) and the oldest pending
-- period (d_yil, d_ay), which is the one to confirm first; 0 everywhere when none is
-- pending. A dealer the session may not act for, or an unknown code, gives no row at all,
-- so the call cannot be used to learn about other dealers.
CREATE PROCEDURE pr_mutabakat(d_cari_kodu VARCHAR(30))
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_cari_artis INT;

    SET v_cari_artis = (SELECT artis FROM cari
                         WHERE cari_kodu = d_cari_kodu AND plasiyermi <> 'E');
    IF fn_oturum_cari_yetkisi(v_cari_artis) = 1 THEN
        SELECT COUNT(*) miktar,
               COALESCE(MIN(yil * 100 + ay) DIV 100, 0) d_yil,
               COALESCE(MIN(yil * 100 + ay) MOD 100, 0) d_ay
          FROM cari_mutabakatlari
         WHERE cari_kodu = d_cari_kodu
           AND onaylandimi <> 'E';
    ELSE
        -- The same columns without a row.
        SELECT 0 miktar, 0 d_yil, 0 d_ay FROM DUAL WHERE FALSE;
    END IF;
END$$

DELIMITER ;

GRANT SELECT ON tb_kart_html_kodlar TO kora_bayi, kora_plasiyer;
GRANT SELECT ON musteriye_acilis_mesaji TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON PROCEDURE pr_mutabakat TO kora_bayi, kora_plasiyer;
