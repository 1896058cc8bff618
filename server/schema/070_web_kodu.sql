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
--   code = base64url( AES_ENCRYPT( 'K1:' || text, key ) )   without '=' padding
--   key  = UNHEX( LEFT( SHA2(secret, 256), 32 ) )            16 bytes
--
--   * text is taken as utf8mb4 bytes; 'K1:' marks the format version and lets the site
--     tell a genuine code from garbage after decryption;
--   * AES_ENCRYPT of MariaDB 10.11 is AES-128-ECB with PKCS#7 padding and uses a 16-byte
--     key unchanged (so the site runs AES-128-ECB with the same key);
--   * secret is the text stored in kora_gizli under 'web_kod_anahtari', hashed as its
--     bytes; the hex digest is lower case and its first 32 digits give the key;
--   * base64url: standard Base64 without line breaks, '+' -> '-', '/' -> '_', '=' dropped.
--
-- The same text always gives the same code, so report addresses stay stable.
-- NULL gives NULL.
CREATE FUNCTION fn_web_cari_kod_sifrele(p_deger VARCHAR(1000) CHARACTER SET utf8mb4)
    RETURNS VARCHAR(5500) CHARACTER SET utf8mb4
    DETERMINISTIC
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_anahtar VARBINARY(16);

    IF p_deger IS NULL THEN
        RETURN NULL;
    END IF;

    SET v_anahtar = (SELECT UNHEX(LEFT(SHA2(deger, 256), 32))
                       FROM kora_gizli WHERE ad = 'web_kod_anahtari');
    IF v_anahtar IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'web kod anahtari tanimli degil';
    END IF;

    -- TO_BASE64 breaks its output every 76 characters.
    RETURN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
               TO_BASE64(AES_ENCRYPT(CONCAT('K1:', p_deger), v_anahtar)),
               '\n', ''), '\r', ''), '+', '-'), '/', '_'), '=', '');
END$$

DELIMITER ;
