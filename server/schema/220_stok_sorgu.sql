-- The priced catalogue search.
--
-- The client sends its search as SQL text: a head "select distinct artis" and a tail (from,
-- where, having, order, limit) whose values it has quoted itself. The server runs that text,
-- so it first makes sure the text can only be what the client builds, see
-- pr_stok_sorgusu_denetle, and then prices the products it names from its own records.

-- Relations a search text may read. Whatever a search names must be one of these, one of
-- their columns, or a word of the small grammar the searches use. A later catalogue view
-- (vehicle lists, for example) becomes searchable by adding its name here.
CREATE TABLE tb_kart_arama_kaynaklari (
    kaynak  VARCHAR(64) NOT NULL PRIMARY KEY
) ENGINE=InnoDB;

INSERT INTO tb_kart_arama_kaynaklari (kaynak) VALUES
    ('tb_kart_memory_stok'), ('tb_kart_memory_stok_oem'),
    ('tb_arama_kelime_stok'), ('tb_arama_sonek'),
    ('vw_stok_arac_listesi'), ('vw_stok_arac_listesi_lite');

-- Column names of those relations, as the check has already found them in the data
-- dictionary; reading the dictionary costs milliseconds per word, this table microseconds.
-- A word missing here is looked up in the dictionary and noted when it is a column.
CREATE TABLE tb_kart_arama_kolonlari (
    kolon  VARCHAR(64) NOT NULL PRIMARY KEY
) ENGINE=InnoDB;

DELIMITER $$

-- An OEM number in comparable form: upper case, Turkish letters folded to their ASCII
-- capitals, and nothing but letters and digits ("1K0 615-301.aa" -> "1K0615301AA").
CREATE FUNCTION fn_aramaya_hazirla(p_deger VARCHAR(255)) RETURNS VARCHAR(255)
    DETERMINISTIC NO SQL
BEGIN
    RETURN REGEXP_REPLACE(
        REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(UPPER(p_deger),
            'Ç', 'C'), 'Ğ', 'G'), 'İ', 'I'), 'Ö', 'O'), 'Ş', 'S'), 'Ü', 'U'),
        '(?-i)[^0-9A-Z]', '');
END$$

-- Checks a search text before it is run and tells how to run it.
--
-- Accepted is exactly this shape, case and blanks free:
--   head:  select distinct artis
--   tail:  from <relation> where <condition> [having <condition>]
--          [order by <column> [asc|desc], ...] [limit <n> | limit <m>,<n>]
-- where <relation> is listed in tb_kart_arama_kaynaklari and the conditions may use
-- quoted literals, numbers, parentheses, comparison and arithmetic signs, the words of the
-- grammar (and or not like in is null between select distinct from where true false), the
-- functions fn_aramaya_hazirla trim ifnull coalesce upper lower, the listed relations and
-- their columns; a sub-select inside parentheses must read one listed relation.
--
-- How: every quoted literal is first replaced by a neutral 0, following MariaDB's own rules
-- ('' and backslash escapes), so that a value can never be mistaken for SQL. The rest, the
-- skeleton, must then be plain ASCII without ; # -- /* ` " \ @ ? { and the like; an
-- unterminated literal leaves a quote behind and is refused the same way. Every word of it
-- must be on the list above, so nothing else can be named: no other table, no variable,
-- no INTO, UNION, SLEEP or locking clause.
--
-- o_hata: NULL when accepted, otherwise the reason. o_ek_kolonlar: the columns the having
-- part names, which the head must select so that MariaDB accepts the having (a having may
-- only name selected columns). o_limit: the rows the text asks for, NULL without a limit.
CREATE PROCEDURE pr_stok_sorgusu_denetle(
    IN  p_baslangic   TEXT,
    IN  p_sorgu       TEXT,
    OUT o_hata        VARCHAR(200),
    OUT o_ek_kolonlar VARCHAR(1000),
    OUT o_limit       BIGINT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
denetim: BEGIN
    DECLARE v_iskelet TEXT;
    DECLARE v_duz TEXT;
    DECLARE v_kalan TEXT;
    DECLARE v_kelime VARCHAR(200);
    DECLARE v_konum INT;
    DECLARE v_kaynaklar TEXT;
    DECLARE v_having TEXT;
    DECLARE v_onceki TEXT;
    DECLARE v_sozluk VARCHAR(500) DEFAULT
        'select,distinct,from,where,and,or,not,like,in,is,null,between,having,order,by,asc,desc,limit,true,false';
    DECLARE v_islevler VARCHAR(200) DEFAULT 'fn_aramaya_hazirla,trim,ifnull,coalesce,upper,lower';

    SET o_hata = NULL, o_ek_kolonlar = '', o_limit = NULL;

    IF p_baslangic IS NULL OR p_sorgu IS NULL THEN
        SET o_hata = 'Arama metni boş.';
        LEAVE denetim;
    END IF;
    IF LOWER(TRIM(REGEXP_REPLACE(p_baslangic, '\\s+', ' '))) <> 'select distinct artis' THEN
        SET o_hata = 'Arama başlangıcı "select distinct artis" olmalı.';
        LEAVE denetim;
    END IF;
    IF CHAR_LENGTH(p_sorgu) > 4000 THEN
        SET o_hata = 'Arama metni çok uzun.';
        LEAVE denetim;
    END IF;

    SET v_iskelet = LOWER(REGEXP_REPLACE(p_sorgu, '(?s)''(?:[^''\\\\]++|\\\\.|'''')*+''', ' 0 '));
    IF v_iskelet NOT REGEXP '(?-i)^[a-z0-9_ \\t\\r\\n().,=<>!+*/-]*$' THEN
        SET o_hata = 'Arama metninde izin verilmeyen karakter var.';
        LEAVE denetim;
    END IF;
    IF LOCATE('--', v_iskelet) > 0 OR LOCATE('/*', v_iskelet) > 0 OR LOCATE('*/', v_iskelet) > 0 THEN
        SET o_hata = 'Arama metninde açıklama işareti olamaz.';
        LEAVE denetim;
    END IF;
    SET v_iskelet = TRIM(REGEXP_REPLACE(v_iskelet, '\\s+', ' '));

    -- every word must be known
    SET v_kaynaklar = (SELECT GROUP_CONCAT(kaynak) FROM tb_kart_arama_kaynaklari);
    SET v_kalan = v_iskelet;
    kelimeler: LOOP
        SET v_konum = REGEXP_INSTR(v_kalan, '(?-i)[a-z_][a-z0-9_]*');
        IF v_konum = 0 THEN
            LEAVE kelimeler;
        END IF;
        SET v_kalan = SUBSTRING(v_kalan, v_konum);
        SET v_kelime = REGEXP_SUBSTR(v_kalan, '(?-i)^[a-z_][a-z0-9_]*');
        SET v_kalan = SUBSTRING(v_kalan, CHAR_LENGTH(v_kelime) + 1);
        IF FIND_IN_SET(v_kelime, v_sozluk) = 0 AND FIND_IN_SET(v_kelime, v_islevler) = 0
           AND FIND_IN_SET(v_kelime, v_kaynaklar) = 0
           AND NOT EXISTS (SELECT 1 FROM tb_kart_arama_kolonlari WHERE kolon = v_kelime) THEN
            IF NOT EXISTS (SELECT 1 FROM information_schema.COLUMNS c
                             JOIN tb_kart_arama_kaynaklari k ON k.kaynak = c.TABLE_NAME
                            WHERE c.TABLE_SCHEMA = DATABASE() AND c.COLUMN_NAME = v_kelime) THEN
                SET o_hata = LEFT(CONCAT('Arama metninde tanınmayan sözcük: ', v_kelime), 200);
                LEAVE denetim;
            END IF;
            INSERT IGNORE INTO tb_kart_arama_kolonlari (kolon) VALUES (v_kelime);
        END IF;
    END LOOP;

    -- A sub-select is "select [distinct] <column> from <relation> where ..." and the text
    -- itself starts with "from <relation> where"; no other select or from may stay.
    IF REGEXP_REPLACE(REGEXP_REPLACE(v_iskelet,
           CONCAT('(?-i)(?<![a-z0-9_])select (?:distinct )?[a-z_][a-z0-9_.]* from (',
                  REPLACE(v_kaynaklar, ',', '|'), ') ?(?=where(?![a-z0-9_]))'), ' 0 '),
           CONCAT('(?-i)^from (', REPLACE(v_kaynaklar, ',', '|'), ') ?(?=where(?![a-z0-9_]))'), ' 0 ')
       REGEXP '(?-i)(?<![a-z0-9_])(select|from)(?![a-z0-9_])' THEN
        SET o_hata = 'Arama metni yalnızca katalogdan okuyabilir.';
        LEAVE denetim;
    END IF;

    -- parentheses balance; with the groups taken out, the top level must have the shape
    SET v_duz = v_iskelet;
    REPEAT
        SET v_onceki = v_duz;
        SET v_duz = REGEXP_REPLACE(v_duz, '\\([^()]*\\)', ' 0 ');
    UNTIL v_duz = v_onceki END REPEAT;
    IF LOCATE('(', v_duz) > 0 OR LOCATE(')', v_duz) > 0 THEN
        SET o_hata = 'Arama metninde parantezler dengesiz.';
        LEAVE denetim;
    END IF;
    SET v_duz = TRIM(REGEXP_REPLACE(v_duz, '\\s+', ' '));
    IF v_duz NOT REGEXP CONCAT(
        '(?-i)^from (', REPLACE(v_kaynaklar, ',', '|'), ') ?where(?![a-z0-9_])',
        '(?:(?!(?<![a-z0-9_])(?:select|from|where|having|order|by|limit)(?![a-z0-9_])).)*',
        '(?: having(?![a-z0-9_])(?:(?!(?<![a-z0-9_])(?:select|from|where|having|order|by|limit)(?![a-z0-9_])).)*)?',
        '(?: order by [a-z_][a-z0-9_.]*(?: (?:asc|desc))?(?: ?, ?[a-z_][a-z0-9_.]*(?: (?:asc|desc))?)*)?',
        '(?: limit [0-9]{1,9}(?: ?, ?[0-9]{1,9})?)?$') THEN
        SET o_hata = 'Arama metni beklenen biçimde değil (from ... where ... [having] [order by] [limit]).';
        LEAVE denetim;
    END IF;
    -- having, order and limit belong to the top level only
    IF (v_iskelet REGEXP '(?-i)(?<![a-z0-9_])having(?![a-z0-9_]).*(?<![a-z0-9_])having(?![a-z0-9_])')
       OR (v_iskelet REGEXP '(?-i)(?<![a-z0-9_])order(?![a-z0-9_]).*(?<![a-z0-9_])order(?![a-z0-9_])')
       OR (v_iskelet REGEXP '(?-i)(?<![a-z0-9_])limit(?![a-z0-9_]).*(?<![a-z0-9_])limit(?![a-z0-9_])')
       OR (v_iskelet REGEXP '(?-i)(?<![a-z0-9_])(having|order|limit)(?![a-z0-9_])[^()]*\\)') THEN
        SET o_hata = 'Arama metni beklenen biçimde değil (alt sorguda having, order veya limit).';
        LEAVE denetim;
    END IF;

    IF v_duz REGEXP '(?-i) limit [0-9]+( ?, ?[0-9]+)?$' THEN
        SET o_limit = CAST(REGEXP_REPLACE(v_duz, '(?-i)^.* limit (?:[0-9]+ ?, ?)?([0-9]+)$', '\\1') AS UNSIGNED);
    END IF;

    -- the columns of the having part, for the head
    IF v_iskelet REGEXP '(?-i)(?<![a-z0-9_])having(?![a-z0-9_])' THEN
        SET v_having = REGEXP_REPLACE(v_iskelet,
            '(?-i)^.*?(?<![a-z0-9_])having(?![a-z0-9_])(.*?)(?:(?<![a-z0-9_])order by .*|(?<![a-z0-9_])limit [0-9].*)?$', '\\1');
        SET v_kalan = v_having;
        kolonlar: LOOP
            SET v_konum = REGEXP_INSTR(v_kalan, '(?-i)[a-z_][a-z0-9_]*');
            IF v_konum = 0 THEN
                LEAVE kolonlar;
            END IF;
            SET v_kalan = SUBSTRING(v_kalan, v_konum);
            SET v_kelime = REGEXP_SUBSTR(v_kalan, '(?-i)^[a-z_][a-z0-9_]*');
            SET v_kalan = SUBSTRING(v_kalan, CHAR_LENGTH(v_kelime) + 1);
            IF FIND_IN_SET(v_kelime, v_sozluk) = 0 AND FIND_IN_SET(v_kelime, v_islevler) = 0
               AND FIND_IN_SET(v_kelime, v_kaynaklar) = 0 AND v_kelime <> 'artis'
               AND FIND_IN_SET(v_kelime, o_ek_kolonlar) = 0 THEN
                SET o_ek_kolonlar = CONCAT(o_ek_kolonlar, IF(o_ek_kolonlar = '', '', ','), v_kelime);
            END IF;
        END LOOP;
    END IF;
END denetim$$

DELIMITER ;
