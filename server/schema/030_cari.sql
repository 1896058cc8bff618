-- Dealer master. One row per dealer account; a salesperson who should be refused at the
-- dealer login also has a row here, marked plasiyermi = 'E'.
--
-- Each workstation of a dealer (terminal 1..12, and 999 for an unconfigured one) has its
-- own password column and its own quick-search and basket-notice flags; the client picks the
-- column by appending its workstation number to the name. Passwords are stored as
-- md5(<upper-case password>) in hex, because the login statement compares the column with
-- md5() of what was typed.
CREATE TABLE cari (
    artis                       INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    cari_kodu                   VARCHAR(30)  NOT NULL,  -- also the dealer's database user name
    unvani                      VARCHAR(100) NOT NULL DEFAULT '',
    web_cari_kodu               VARCHAR(200) NOT NULL DEFAULT '',  -- put into report addresses as stored
    cari_tahsilat_problem_id    INT          NOT NULL DEFAULT 0,
    kampanya                    DECIMAL(6,2) NOT NULL DEFAULT 0,
    iskonto                     DECIMAL(6,2) NOT NULL DEFAULT 0,
    paket_cari_id               INT          NOT NULL DEFAULT 0,   -- the dealer's id in the accounting package
    cari_bolge_id               INT          NOT NULL DEFAULT 0,
    cari_mensei_id              INT          NOT NULL DEFAULT 0,
    tek_sepetmi                 CHAR(1)      NOT NULL DEFAULT 'H', -- 'E': one basket for all workstations
    msn                         VARCHAR(100) NOT NULL DEFAULT '',
    ozel_kod5                   VARCHAR(30)  NOT NULL DEFAULT '',
    dis_plasiyer_kodu           VARCHAR(30)  NULL,
    dis_plasiyer_artis          INT          NOT NULL DEFAULT 0,
    dis_plasiyer_adi            VARCHAR(100) NOT NULL DEFAULT '',
    ic_plasiyer_artis           INT          NOT NULL DEFAULT 0,
    ic_plasiyer_kodu            VARCHAR(30)  NULL,
    ic_plasiyer_adi             VARCHAR(100) NOT NULL DEFAULT '',
    ulke_kodu                   VARCHAR(10)  NOT NULL DEFAULT 'TR',
    -- Longer than the client keeps (it cuts at 20), so that the cut can be seen.
    musteri_grup_kodu1          VARCHAR(40)  NOT NULL DEFAULT '',
    abone_bilgisi               VARCHAR(50)  NOT NULL DEFAULT '',
    oem_giris                   CHAR(1)      NOT NULL DEFAULT 'H',
    aktif_pasif                 CHAR(1)      NOT NULL DEFAULT 'A', -- 'P': login stopped
    plasiyermi                  CHAR(1)      NOT NULL DEFAULT 'H',
    -- contact and tax data, shown in the salesperson's dealer list and customer window
    yetkili                     VARCHAR(60)  NOT NULL DEFAULT '',
    il                          VARCHAR(30)  NOT NULL DEFAULT '',
    ilce                        VARCHAR(30)  NOT NULL DEFAULT '',
    adres1                      VARCHAR(100) NOT NULL DEFAULT '',
    adres2                      VARCHAR(100) NOT NULL DEFAULT '',
    tel1                        VARCHAR(20)  NOT NULL DEFAULT '',
    tel2                        VARCHAR(20)  NOT NULL DEFAULT '',
    faks1                       VARCHAR(20)  NOT NULL DEFAULT '',
    gsm1                        VARCHAR(20)  NOT NULL DEFAULT '',
    vergi_dairesi               VARCHAR(50)  NOT NULL DEFAULT '',
    vergi_no                    VARCHAR(20)  NOT NULL DEFAULT '',
    -- NULL: nobody can log in from that workstation
    sifre1                      CHAR(32)     NULL,
    sifre2                      CHAR(32)     NULL,
    sifre3                      CHAR(32)     NULL,
    sifre4                      CHAR(32)     NULL,
    sifre5                      CHAR(32)     NULL,
    sifre6                      CHAR(32)     NULL,
    sifre7                      CHAR(32)     NULL,
    sifre8                      CHAR(32)     NULL,
    sifre9                      CHAR(32)     NULL,
    sifre10                     CHAR(32)     NULL,
    sifre11                     CHAR(32)     NULL,
    sifre12                     CHAR(32)     NULL,
    sifre999                    CHAR(32)     NULL,
    hizli_arama_aktifmi1        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi2        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi3        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi4        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi5        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi6        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi7        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi8        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi9        CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi10       CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi11       CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi12       CHAR(1)      NOT NULL DEFAULT 'H',
    hizli_arama_aktifmi999      CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi1 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi2 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi3 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi4 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi5 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi6 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi7 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi8 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi9 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi10 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi11 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi12 CHAR(1)      NOT NULL DEFAULT 'H',
    sepet_bilgilendirme_aktifmi999 CHAR(1)      NOT NULL DEFAULT 'H',
    UNIQUE KEY cari_kodu (cari_kodu),
    KEY dis_plasiyer_kodu (dis_plasiyer_kodu),
    KEY ic_plasiyer_kodu (ic_plasiyer_kodu),
    KEY paket_cari_id (paket_cari_id)
) ENGINE=InnoDB;
