-- What the two client roles may do in this database. Privileges are kept per database
-- while the roles are server-wide, and a dropped database leaves its privileges behind:
-- first forget whatever an earlier load of a database of this name granted, then grant
-- again. Unqualified names below refer to the current database.
DELETE FROM mysql.db           WHERE Db = DATABASE() AND Host = '' AND User IN ('kora_bayi', 'kora_plasiyer');
DELETE FROM mysql.tables_priv  WHERE Db = DATABASE() AND Host = '' AND User IN ('kora_bayi', 'kora_plasiyer');
DELETE FROM mysql.columns_priv WHERE Db = DATABASE() AND Host = '' AND User IN ('kora_bayi', 'kora_plasiyer');
DELETE FROM mysql.procs_priv   WHERE Db = DATABASE() AND Host = '' AND User IN ('kora_bayi', 'kora_plasiyer');
FLUSH PRIVILEGES;

-- Login version check, opening settings of the main window, order sending switches.
GRANT SELECT ON ayarlar TO kora_bayi, kora_plasiyer;

-- The dealer login is a plain SELECT on cari comparing the workstation's password column,
-- so it needs exactly these columns; a salesperson needs them too, because a salesperson
-- code typed at the dealer login must be recognised and refused. MariaDB has no finer
-- tool than column privileges here: whoever may compare a column may also read it.
GRANT SELECT (artis, cari_kodu, plasiyermi, aktif_pasif,
              sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9,
              sifre10, sifre11, sifre12, sifre999)
    ON cari TO kora_bayi, kora_plasiyer;

-- New row ids are read back from here after inserts.
GRANT SELECT ON trigger_artislar TO kora_bayi, kora_plasiyer;

GRANT EXECUTE ON PROCEDURE pr_ayarlar_acilis TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON PROCEDURE pr_cari_ac TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON FUNCTION fn_web_cari_kod_sifrele TO kora_bayi, kora_plasiyer;
-- A dealer who ticks the salesperson box reaches this call too; it must answer him with
-- no row ("Geçersiz Şifre !") rather than a privilege error, and it gives nothing away:
-- it only ever answers for the session's own code.
GRANT EXECUTE ON PROCEDURE pr_plasiyer_listesi TO kora_bayi, kora_plasiyer;
