-- Server-side secrets. No client role is granted anything on this table; only routines
-- running with definer rights read it.
CREATE TABLE kora_gizli (
    ad     VARCHAR(64)  NOT NULL PRIMARY KEY,
    deger  VARCHAR(255) NOT NULL
) ENGINE=InnoDB;

-- The key of the report site codes comes with the load; without it the load stops here
-- rather than producing a database whose report addresses are all empty.
INSERT INTO kora_gizli (ad, deger) VALUES ('web_kod_anahtari', @kora_web_anahtari);

DELIMITER $$

-- Encodes a value for a report site address (dealer codes, ids, order numbers ...).
--
-- Format, shared with the report site, which decodes it:
--
--   code  = base64url( AES_ENCRYPT( plain, key ) )              without '=' padding
--   plain = 'K2:' || mac || issuer || RS || text
--   mac   = LEFT( SHA2( secret || RS || issuer || RS || text, 256 ), 16 )   16 hex digits
--   key   = UNHEX( LEFT( SHA2(secret, 256), 32 ) )               16 bytes
--   RS    = CHAR(30), issuer = the session's database user (the login code)
--
--   * texts are utf8mb4 bytes; 'K2:' marks the format version;
--   * AES_ENCRYPT of MariaDB 10.11 is AES-128-ECB with PKCS#7 padding and uses a 16-byte
--     key unchanged. ECB alone would let an edited block through as other text: the mac
--     makes every edit of an address fail;
--   * the issuer lets the site refuse a code that a session made for a dealer it may not
--     act for: every client may call this function on any text;
--   * base64url: standard Base64 without line breaks, '+' -> '-', '/' -> '_', '=' dropped.
--
-- The same text asked by the same user always gives the same code (stable addresses).
-- NULL gives NULL.
CREATE FUNCTION fn_web_cari_kod_sifrele(p_deger VARCHAR(1000) CHARACTER SET utf8mb4)
    RETURNS VARCHAR(5500) CHARACTER SET utf8mb4
    DETERMINISTIC
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_gizli VARCHAR(255);
    DECLARE v_veren VARCHAR(80) CHARACTER SET utf8mb4 DEFAULT SUBSTRING_INDEX(SESSION_USER(), '@', 1);
    DECLARE v_rs CHAR(1) DEFAULT CHAR(30);

    IF p_deger IS NULL THEN
        RETURN NULL;
    END IF;

    SET v_gizli = (SELECT deger FROM kora_gizli WHERE ad = 'web_kod_anahtari');
    IF v_gizli IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'web kod anahtari tanimli degil';
    END IF;

    -- TO_BASE64 breaks its output every 76 characters.
    RETURN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
               TO_BASE64(AES_ENCRYPT(
                   CONCAT('K2:', LEFT(SHA2(CONCAT(v_gizli, v_rs, v_veren, v_rs, p_deger), 256), 16),
                          v_veren, v_rs, p_deger),
                   UNHEX(LEFT(SHA2(v_gizli, 256), 32)))),
               '\n', ''), '\r', ''), '+', '-'), '/', '_'), '=', '');
END$$

DELIMITER ;
