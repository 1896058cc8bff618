-- Every demo dealer and salesperson is a database account named after his code, with the
-- shared password of the installation; the client logs in by connecting under the typed
-- code. Accounts are server-wide and may exist from an earlier load: they are created when
-- missing and their password and role are set again.
DELIMITER $$
CREATE PROCEDURE kora_demo_kullanicilari()
    MODIFIES SQL DATA
BEGIN
    DECLARE v_bitti BOOL DEFAULT FALSE;
    DECLARE v_kod VARCHAR(80);
    DECLARE v_rol VARCHAR(30);
    DECLARE v_hesap VARCHAR(200);
    DECLARE c_hesaplar CURSOR FOR
        SELECT cari_kodu, 'kora_bayi' FROM cari WHERE plasiyermi <> 'E'
        UNION ALL
        SELECT plasiyer_kodu, 'kora_plasiyer' FROM plasiyer;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_bitti = TRUE;

    IF @kora_ortak_sifre IS NULL OR @kora_ortak_sifre = '' THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ortak sifre verilmedi';
    END IF;

    OPEN c_hesaplar;
    hesap: LOOP
        FETCH c_hesaplar INTO v_kod, v_rol;
        IF v_bitti THEN
            LEAVE hesap;
        END IF;
        SET v_hesap = CONCAT(QUOTE(v_kod), '@''%''');
        EXECUTE IMMEDIATE CONCAT('CREATE USER IF NOT EXISTS ', v_hesap);
        EXECUTE IMMEDIATE CONCAT('ALTER USER ', v_hesap, ' IDENTIFIED BY ', QUOTE(@kora_ortak_sifre));
        EXECUTE IMMEDIATE CONCAT('GRANT ', v_rol, ' TO ', v_hesap);
        EXECUTE IMMEDIATE CONCAT('SET DEFAULT ROLE ', v_rol, ' FOR ', v_hesap);
    END LOOP;
    CLOSE c_hesaplar;
END$$
DELIMITER ;

CALL kora_demo_kullanicilari();
DROP PROCEDURE kora_demo_kullanicilari;
