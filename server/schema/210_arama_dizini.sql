-- Quick-search index over tb_kart_memory_stok.tex_text.
--
-- The quick search asks, per typed word, for the products whose tex_text is LIKE '%word%'.
-- A word without blanks can only match inside one blank-separated token of tex_text, so the
-- index works on tokens:
--   tb_arama_kelime       every distinct token of the catalogue (compared in the column's
--                         collation, the same one LIKE uses on tex_text);
--   tb_arama_sonek        every suffix of at least two characters of every token, cut to 16
--                         characters: "word is inside the token" is "some suffix starts with
--                         word", which is a range scan on sonek;
--   tb_arama_kelime_stok  which products carry which token.
-- The catalogue repeats its vocabulary endlessly (part names, brands, suppliers), so the
-- tokens are few apart from the stock codes, and the suffixes stay a small multiple of the
-- product count. The condition built from the index still carries the word's own LIKE, so
-- the index only has to find a superset: words longer than 16 characters are found by their
-- first 16, and words the index cannot answer (one character, or LIKE's own % _ \) fall
-- back to the plain LIKE. A token longer than 64 characters is kept as pieces of 64 that
-- overlap by 15, so that every stretch of up to 16 characters lies inside one piece.
CREATE TABLE tb_arama_kelime (
    kelime_id  INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    kelime     VARCHAR(64)  NOT NULL,
    adet       INT          NOT NULL DEFAULT 0,     -- products carrying it, for planning
    UNIQUE KEY kelime (kelime)
) ENGINE=InnoDB;

CREATE TABLE tb_arama_sonek (
    sonek      VARCHAR(16)  NOT NULL,
    kelime_id  INT          NOT NULL,
    PRIMARY KEY (sonek, kelime_id)
) ENGINE=InnoDB;

CREATE TABLE tb_arama_kelime_stok (
    kelime_id  INT          NOT NULL,
    artis      INT          NOT NULL,
    PRIMARY KEY (kelime_id, artis)
) ENGINE=InnoDB;

DELIMITER $$

-- Adds (p_ekle 1) or removes (0) one token, or the pieces of a long one, for one product.
CREATE PROCEDURE pr_arama_dizini_kelime(p_artis INT, p_kelime VARCHAR(500), p_ekle TINYINT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_parca VARCHAR(64);
    DECLARE v_id INT;
    DECLARE v_no INT DEFAULT 0;
    DECLARE v_son INT DEFAULT FLOOR(GREATEST(0, CHAR_LENGTH(p_kelime) - 16) / 49);

    WHILE v_no <= v_son DO
        SET v_parca = SUBSTRING(p_kelime, 1 + 49 * v_no, 64);
        SET v_id = (SELECT kelime_id FROM tb_arama_kelime WHERE kelime = v_parca);
        IF p_ekle = 1 THEN
            IF v_id IS NULL THEN
                INSERT INTO tb_arama_kelime (kelime) VALUES (v_parca);
                SET v_id = LAST_INSERT_ID();
                INSERT IGNORE INTO tb_arama_sonek (sonek, kelime_id)
                SELECT LEFT(SUBSTRING(v_parca, s.seq), 16), v_id
                  FROM seq_1_to_64 s
                 WHERE s.seq < CHAR_LENGTH(v_parca);
            END IF;
            -- a text may carry a token twice; the product counts once
            IF NOT EXISTS (SELECT 1 FROM tb_arama_kelime_stok WHERE kelime_id = v_id AND artis = p_artis) THEN
                INSERT INTO tb_arama_kelime_stok (kelime_id, artis) VALUES (v_id, p_artis);
                UPDATE tb_arama_kelime SET adet = adet + 1 WHERE kelime_id = v_id;
            END IF;
        ELSEIF EXISTS (SELECT 1 FROM tb_arama_kelime_stok WHERE kelime_id = v_id AND artis = p_artis) THEN
            -- Tokens without products stay: they find nothing and a later product may
            -- bring them back.
            DELETE FROM tb_arama_kelime_stok WHERE kelime_id = v_id AND artis = p_artis;
            UPDATE tb_arama_kelime SET adet = adet - 1 WHERE kelime_id = v_id;
        END IF;
        SET v_no = v_no + 1;
    END WHILE;
END$$

-- Adds (p_ekle 1) or removes (0) the tokens of one text for one product.
CREATE PROCEDURE pr_arama_dizini_metin(p_artis INT, p_metin VARCHAR(500), p_ekle TINYINT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_kalan VARCHAR(500) DEFAULT COALESCE(p_metin, '');
    DECLARE v_kelime VARCHAR(500);
    DECLARE v_konum INT;

    WHILE v_kalan <> '' DO
        SET v_konum = LOCATE(' ', v_kalan);
        IF v_konum = 0 THEN
            SET v_kelime = v_kalan, v_kalan = '';
        ELSE
            SET v_kelime = LEFT(v_kalan, v_konum - 1), v_kalan = SUBSTRING(v_kalan, v_konum + 1);
        END IF;
        IF v_kelime <> '' THEN
            CALL pr_arama_dizini_kelime(p_artis, v_kelime, p_ekle);
        END IF;
    END WHILE;
END$$

-- Builds the whole index again from tb_kart_memory_stok in a few set operations; the demo
-- loader and a distributor's nightly refresh use it after a bulk change made with the
-- triggers switched off (@kora_toplu_yukleme = 1). The token list is gathered in memory,
-- where finding a token is one hash probe; on 1,000,000 products this takes about a minute,
-- against several for a sort-and-join on disk.
CREATE PROCEDURE pr_arama_dizinini_yeniden_kur()
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_eski_heap BIGINT DEFAULT @@max_heap_table_size;
    DECLARE v_en_cok INT;
    DECLARE v_parcalar TEXT;

    TRUNCATE TABLE tb_arama_kelime_stok;
    TRUNCATE TABLE tb_arama_sonek;
    TRUNCATE TABLE tb_arama_kelime;

    -- Every token occurrence, as a derived table: the n-th token lies between the (n-1)-th
    -- and the n-th blank, and a long token becomes its pieces. The number series are only as
    -- long as the longest text needs, because a join cannot narrow a series by a bound that
    -- changes from row to row.
    SET v_en_cok = (SELECT COALESCE(MAX(1 + CHAR_LENGTH(tex_text) - CHAR_LENGTH(REPLACE(tex_text, ' ', ''))), 1)
                      FROM tb_kart_memory_stok);
    SET v_parcalar = CONCAT(
        '(select substring_index(substring_index(m.tex_text, '' '', s.seq), '' '', -1) as kelime, m.artis',
        '   from tb_kart_memory_stok m join seq_1_to_', v_en_cok, ' s',
        '     on s.seq <= 1 + char_length(m.tex_text) - char_length(replace(m.tex_text, '' '', '''')))');
    IF EXISTS (SELECT 1 FROM tb_kart_memory_stok WHERE tex_text REGEXP '[^ ]{65}') THEN
        SET v_parcalar = CONCAT(
            '(select substring(t.kelime, 1 + 49 * c.seq, 64) as kelime, t.artis from ', v_parcalar,
            ' t join seq_0_to_9 c on c.seq <= floor(greatest(0, char_length(t.kelime) - 16) / 49))');
    END IF;

    SET max_heap_table_size = 4294967296;
    DROP TEMPORARY TABLE IF EXISTS tmp_arama_kelime;
    CREATE TEMPORARY TABLE tmp_arama_kelime (
        kelime_id  INT         NOT NULL AUTO_INCREMENT,
        kelime     VARCHAR(64) NOT NULL,
        PRIMARY KEY (kelime_id),
        UNIQUE KEY kelime USING HASH (kelime)
    ) ENGINE=MEMORY;
    EXECUTE IMMEDIATE CONCAT(
        'insert ignore into tmp_arama_kelime (kelime) select p.kelime from ', v_parcalar,
        ' p where p.kelime <> ''''');
    INSERT INTO tb_arama_kelime (kelime_id, kelime)
    SELECT kelime_id, kelime FROM tmp_arama_kelime ORDER BY kelime_id;
    EXECUTE IMMEDIATE CONCAT(
        'insert ignore into tb_arama_kelime_stok (kelime_id, artis)',
        ' select k.kelime_id, p.artis from ', v_parcalar, ' p join tmp_arama_kelime k on k.kelime = p.kelime');
    UPDATE tb_arama_kelime k
      JOIN (SELECT kelime_id, COUNT(*) AS adet FROM tb_arama_kelime_stok GROUP BY kelime_id) p
        ON p.kelime_id = k.kelime_id
       SET k.adet = p.adet;
    SET v_en_cok = (SELECT COALESCE(MAX(CHAR_LENGTH(kelime)), 1) FROM tmp_arama_kelime);
    EXECUTE IMMEDIATE CONCAT(
        'insert ignore into tb_arama_sonek (sonek, kelime_id)',
        ' select left(substring(k.kelime, s.seq), 16), k.kelime_id',
        '   from tmp_arama_kelime k join seq_1_to_', v_en_cok, ' s on s.seq < char_length(k.kelime)');
    DROP TEMPORARY TABLE tmp_arama_kelime;
    SET max_heap_table_size = v_eski_heap;
END$$

CREATE TRIGGER trg_memory_stok_dizin_ekle AFTER INSERT ON tb_kart_memory_stok
FOR EACH ROW
BEGIN
    IF @kora_toplu_yukleme IS NULL THEN
        CALL pr_arama_dizini_metin(NEW.artis, NEW.tex_text, 1);
    END IF;
END$$

CREATE TRIGGER trg_memory_stok_dizin_degistir AFTER UPDATE ON tb_kart_memory_stok
FOR EACH ROW
BEGIN
    -- A binary comparison: a change of case or of a Turkish letter must reach the index too.
    IF @kora_toplu_yukleme IS NULL
       AND (OLD.artis <> NEW.artis
            OR CAST(OLD.tex_text AS BINARY) <> CAST(NEW.tex_text AS BINARY)) THEN
        CALL pr_arama_dizini_metin(OLD.artis, OLD.tex_text, 0);
        CALL pr_arama_dizini_metin(NEW.artis, NEW.tex_text, 1);
    END IF;
END$$

CREATE TRIGGER trg_memory_stok_dizin_sil AFTER DELETE ON tb_kart_memory_stok
FOR EACH ROW
BEGIN
    IF @kora_toplu_yukleme IS NULL THEN
        CALL pr_arama_dizini_metin(OLD.artis, OLD.tex_text, 0);
    END IF;
END$$

-- May the index answer this word? It needs two characters (the shortest suffix kept) and
-- none of LIKE's own special characters, which would make the word a pattern.
CREATE FUNCTION fn_arama_dizinlenebilir(p_kelime VARCHAR(500)) RETURNS TINYINT
    DETERMINISTIC NO SQL
BEGIN
    RETURN CHAR_LENGTH(p_kelime) >= 2
       AND LOCATE('%', p_kelime) = 0 AND LOCATE('_', p_kelime) = 0
       AND LOCATE('\\', p_kelime) = 0;
END$$

-- The quick-search condition: every blank-separated word of d_aranacak_veri must occur in
-- the column d_alan, exactly as "(d_alan like '%word%')" per word would ask. An empty text
-- asks for '%%', which every row matches, so the client's " and " + condition stays valid.
--
-- On tex_text the word the index finds in the fewest products (from the tokens' counts,
-- looking at no more than 1000 tokens a word) also restricts the products to those the
-- index gives for it, so the server reads only those rows; the LIKE of every word stays in
-- the condition and keeps the answer exact. Restricting by a second word as well looked
-- cheaper but was not: MariaDB then joins the two words' token ranges before it reads a
-- product, and pays for every pair.
CREATE FUNCTION fn_arama_modu(d_aranacak_veri TEXT, d_alan VARCHAR(100)) RETURNS TEXT
    NOT DETERMINISTIC READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_alan VARCHAR(100) DEFAULT LOWER(TRIM(COALESCE(d_alan, '')));
    DECLARE v_kalan TEXT DEFAULT TRIM(COALESCE(d_aranacak_veri, ''));
    DECLARE v_kosul TEXT DEFAULT '';
    DECLARE v_kelime TEXT;
    DECLARE v_desen TEXT;
    DECLARE v_secilen TEXT DEFAULT NULL;
    DECLARE v_secilen_urun BIGINT;
    DECLARE v_kelime_sayisi INT;
    DECLARE v_urun BIGINT;
    DECLARE v_konum INT;

    IF v_alan NOT REGEXP '^[a-z_][a-z0-9_]{0,63}$' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Arama alanı geçersiz.';
    END IF;
    IF CHAR_LENGTH(v_kalan) > 500 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Arama metni çok uzun (en çok 500 karakter).';
    END IF;

    IF v_kalan = '' THEN
        RETURN CONCAT('(', v_alan, ' like ''%%'')');
    END IF;

    WHILE v_kalan <> '' DO
        SET v_konum = LOCATE(' ', v_kalan);
        IF v_konum = 0 THEN
            SET v_kelime = v_kalan, v_kalan = '';
        ELSE
            SET v_kelime = LEFT(v_kalan, v_konum - 1), v_kalan = SUBSTRING(v_kalan, v_konum + 1);
        END IF;
        IF v_kelime <> '' THEN
            SET v_kosul = CONCAT(v_kosul, IF(v_kosul = '', '', ' and '),
                                 '(', v_alan, ' like ', QUOTE(CONCAT('%', v_kelime, '%')), ')');
            IF v_alan = 'tex_text' AND fn_arama_dizinlenebilir(v_kelime) THEN
                SET v_desen = CONCAT(LEFT(v_kelime, 16), '%');
                SELECT COUNT(*), COALESCE(SUM(k.adet), 0) INTO v_kelime_sayisi, v_urun
                  FROM (SELECT DISTINCT kelime_id FROM tb_arama_sonek WHERE sonek LIKE v_desen LIMIT 1001) s
                  JOIN tb_arama_kelime k ON k.kelime_id = s.kelime_id;
                IF v_kelime_sayisi > 1000 THEN
                    SET v_urun = 1000000000;
                END IF;
                IF v_secilen IS NULL OR v_urun < v_secilen_urun THEN
                    SET v_secilen = v_desen, v_secilen_urun = v_urun;
                END IF;
            END IF;
        END IF;
    END WHILE;

    IF v_secilen IS NOT NULL THEN
        SET v_kosul = CONCAT(v_kosul,
            ' and (artis in (select artis from tb_arama_kelime_stok where kelime_id in',
            ' (select kelime_id from tb_arama_sonek where sonek like ', QUOTE(v_secilen), ')))');
    END IF;
    RETURN CONCAT('(', v_kosul, ')');
END$$

DELIMITER ;
