-- Salespeople. The code is also the salesperson's database user name; the password is
-- stored as md5(<upper-case password>) in hex and checked only by pr_plasiyer_listesi.
-- The rights are the flags the client copies into its user context after the login.
CREATE TABLE plasiyer (
    artis                               INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    plasiyer_kodu                       VARCHAR(30)  NOT NULL,
    plasiyer_adi                        VARCHAR(100) NOT NULL DEFAULT '',
    sifre                               CHAR(32)     NULL,   -- NULL: cannot log in
    yetki_iptalmi                       CHAR(1)      NOT NULL DEFAULT 'H', -- 'E': rights withdrawn
    carilerini_gorebilsinmi             CHAR(1)      NOT NULL DEFAULT 'H', -- the dealers he serves
    tum_carileri_gorebilsinmi           CHAR(1)      NOT NULL DEFAULT 'H', -- every dealer
    hizli_arama_aktifmi                 CHAR(1)      NOT NULL DEFAULT 'H',
    -- the client keeps at most 20 characters of these two
    plasiyer_musteri_sepetini_gorsunmu  VARCHAR(20)  NOT NULL DEFAULT 'H',
    sepete_mudahale_edebilsinmi         CHAR(1)      NOT NULL DEFAULT 'H',
    resim_isleme_aktifmi                CHAR(1)      NOT NULL DEFAULT 'H',
    oem_yetki                           VARCHAR(20)  NOT NULL DEFAULT 'H',
    tum_sepeti_gorebilsinmi             VARCHAR(20)  NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi         CHAR(1)      NOT NULL DEFAULT 'H',
    UNIQUE KEY plasiyer_kodu (plasiyer_kodu)
) ENGINE=InnoDB;
