-- Demo salespeople and dealers. Everything is derived from the row number, so every load of
-- the same size gives the same rows. Every demo password is "DEMO".
SET @demo_sifre = MD5('DEMO');

-- P01 may act for every dealer, P02 only for the dealers he serves, P03's rights are
-- withdrawn (he still appears as a dealer's external salesperson).
INSERT INTO plasiyer (plasiyer_kodu, plasiyer_adi, sifre, yetki_iptalmi,
                      carilerini_gorebilsinmi, tum_carileri_gorebilsinmi, hizli_arama_aktifmi,
                      plasiyer_musteri_sepetini_gorsunmu, sepete_mudahale_edebilsinmi,
                      resim_isleme_aktifmi, oem_yetki, tum_sepeti_gorebilsinmi,
                      sepet_bilgilendirme_aktifmi)
VALUES ('P01', 'AHMET YILDIZ',  @demo_sifre, 'H', 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E'),
       ('P02', 'MEHMET KAYA',   @demo_sifre, 'H', 'E', 'H', 'H', 'E', 'H', 'H', 'H', 'H', 'H'),
       ('P03', 'AYŞE ŞAHİN',    @demo_sifre, 'E', 'E', 'E', 'H', 'H', 'H', 'H', 'H', 'H', 'H');

-- Dealers B0001 .. : 12 plus one for every 200 of the demo size, at most 400; the row id
-- of dealer Bnnnn is nnnn.
--   B0001 active, external salesperson P02, internal P01, a customer group name longer than
--         the 20 characters the client keeps, quick search on at workstation 12 but off at 999,
--         basket notices on at 999;
--   B0002 active, external salesperson P01; B0003 passive, like every 19th dealer;
--   every 5th dealer from B0005 on has P02 as internal salesperson, B0005 with P03 as
--         external one, so P02 reaches it only through the internal code.
-- The per-workstation flags alternate with the workstation number (and the two kinds
-- disagree), so reading the wrong workstation's column shows.
SET @cari_sayisi = LEAST(400, 12 + COALESCE(@demo_boyut, 0) DIV 200);

INSERT INTO cari (
    artis, cari_kodu, unvani, web_cari_kodu, cari_tahsilat_problem_id, kampanya, iskonto,
    paket_cari_id, cari_bolge_id, cari_mensei_id, tek_sepetmi, msn, ozel_kod5,
    dis_plasiyer_kodu, dis_plasiyer_artis, dis_plasiyer_adi,
    ic_plasiyer_kodu, ic_plasiyer_artis, ic_plasiyer_adi,
    ulke_kodu, musteri_grup_kodu1, abone_bilgisi, oem_giris, aktif_pasif, plasiyermi,
    yetkili, il, ilce, adres1, adres2, tel1, tel2, faks1, gsm1, vergi_dairesi, vergi_no,
    sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, sifre10, sifre11,
    sifre12, sifre999,
    hizli_arama_aktifmi1, hizli_arama_aktifmi2, hizli_arama_aktifmi3, hizli_arama_aktifmi4,
    hizli_arama_aktifmi5, hizli_arama_aktifmi6, hizli_arama_aktifmi7, hizli_arama_aktifmi8,
    hizli_arama_aktifmi9, hizli_arama_aktifmi10, hizli_arama_aktifmi11, hizli_arama_aktifmi12,
    hizli_arama_aktifmi999,
    sepet_bilgilendirme_aktifmi1, sepet_bilgilendirme_aktifmi2, sepet_bilgilendirme_aktifmi3,
    sepet_bilgilendirme_aktifmi4, sepet_bilgilendirme_aktifmi5, sepet_bilgilendirme_aktifmi6,
    sepet_bilgilendirme_aktifmi7, sepet_bilgilendirme_aktifmi8, sepet_bilgilendirme_aktifmi9,
    sepet_bilgilendirme_aktifmi10, sepet_bilgilendirme_aktifmi11,
    sepet_bilgilendirme_aktifmi12, sepet_bilgilendirme_aktifmi999)
SELECT
    d.n,
    d.kod,
    CONCAT_WS(' ',
        ELT(1 + (d.n - 1) % 20,
            'ÖZTÜRK', 'YILMAZ', 'KAYA', 'DEMİR', 'ŞAHİN', 'ÇELİK', 'YILDIZ', 'YILDIRIM',
            'AYDIN', 'ÖZDEMİR', 'ARSLAN', 'DOĞAN', 'KILIÇ', 'ASLAN', 'ÇETİN', 'KARA',
            'KOÇ', 'KURT', 'ÖZKAN', 'ŞİMŞEK'),
        ELT(1 + ((d.n - 1) DIV 20) % 3, NULL, 'KARDEŞLER', 'VE ORTAKLARI'),
        ELT(1 + ((d.n - 1) * 3) % 8,
            'OTO YEDEK PARÇA', 'OTOMOTİV', 'OTO SANAYİ', 'YEDEK PARÇA', 'OTO ELEKTRİK',
            'MOTORLU ARAÇLAR', 'OTO AKSESUAR', 'KAMYON YEDEK PARÇA'),
        ELT(1 + (d.n - 1) % 4 , 'LTD. ŞTİ.', 'TİC. LTD. ŞTİ.', 'SAN. VE TİC. A.Ş.', 'A.Ş.')),
    fn_web_cari_kod_sifrele(d.kod),
    0,
    (d.n % 4) * 2.5,
    10 + (d.n % 5) * 5,
    120000 + d.n,
    1 + d.n % 7,
    1 + d.n % 3,
    IF(d.n % 4 = 0, 'E', 'H'),
    CONCAT(LOWER(d.kod), '@bayi.kora.com.tr'),
    ELT(1 + d.n % 3, 'BAYİ', 'TOPTAN', 'FİLO'),
    d.dis, IFNULL(pd.artis, 0), IFNULL(pd.plasiyer_adi, ''),
    d.ic, IFNULL(pi.artis, 0), IFNULL(pi.plasiyer_adi, ''),
    'TR',
    IF(d.n = 1, 'PEŞİN ÖDEMELİ BAYİ İSKONTO GRUBU',
       ELT(1 + d.n % 4, 'AÇIK HESAP 60 GÜN VADELİ', 'PEŞİN', 'KREDİ KARTI 3 TAKSİT',
           'ÇEK 90 GÜN VADELİ BAYİ GRUBU')),
    ELT(1 + d.n % 3, 'STANDART', 'GOLD', 'PLATİN'),
    IF(d.n % 2 = 1, 'E', 'H'),
    IF(d.n = 3 OR d.n % 19 = 0, 'P', 'A'),
    'H',
    CONCAT(ELT(1 + (d.n * 7) % 18,
               'AHMET', 'MEHMET', 'MUSTAFA', 'ALİ', 'HÜSEYİN', 'HASAN', 'İBRAHİM', 'İSMAİL',
               'OSMAN', 'YUSUF', 'MURAT', 'EMRE', 'FATMA', 'AYŞE', 'EMİNE', 'HATİCE',
               'ZEYNEP', 'ELİF'),
           ' ',
           ELT(1 + (d.n * 11) % 20,
               'ÖZTÜRK', 'YILMAZ', 'KAYA', 'DEMİR', 'ŞAHİN', 'ÇELİK', 'YILDIZ', 'YILDIRIM',
               'AYDIN', 'ÖZDEMİR', 'ARSLAN', 'DOĞAN', 'KILIÇ', 'ASLAN', 'ÇETİN', 'KARA',
               'KOÇ', 'KURT', 'ÖZKAN', 'ŞİMŞEK')),
    d.il,
    d.ilce,
    CONCAT(ELT(1 + d.n % 6, 'SANAYİ MAH.', 'OTO SANAYİ SİTESİ', 'ATATÜRK CAD.',
               'CUMHURİYET MAH.', 'YENİ SANAYİ BÖLGESİ', 'İSTASYON CAD.'),
           ' ', 1 + (d.n * 37) % 90, '. SOK. NO:', 1 + (d.n * 13) % 120),
    CONCAT(d.ilce, ' / ', d.il),
    CONCAT('0', d.alan, ' ', 200 + (d.n * 53) % 800, ' ', LPAD((d.n * 17) % 100, 2, '0'),
           ' ', LPAD((d.n * 29) % 100, 2, '0')),
    CONCAT('0', d.alan, ' ', 200 + (d.n * 71) % 800, ' ', LPAD((d.n * 23) % 100, 2, '0'),
           ' ', LPAD((d.n * 31) % 100, 2, '0')),
    CONCAT('0', d.alan, ' ', 200 + (d.n * 89) % 800, ' ', LPAD((d.n * 41) % 100, 2, '0'),
           ' ', LPAD((d.n * 43) % 100, 2, '0')),
    CONCAT('05', ELT(1 + d.n % 5, '32', '33', '42', '05', '53'), ' ', 100 + (d.n * 97) % 900,
           ' ', LPAD((d.n * 47) % 100, 2, '0'), ' ', LPAD((d.n * 59) % 100, 2, '0')),
    CONCAT(d.ilce, ' V.D.'),
    CAST(1000000000 + d.n * 104729 AS CHAR),
    @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre,
    @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre,
    IF((d.n + 1) % 2 = 1, 'E', 'H'),
    IF((d.n + 2) % 2 = 1, 'E', 'H'),
    IF((d.n + 3) % 2 = 1, 'E', 'H'),
    IF((d.n + 4) % 2 = 1, 'E', 'H'),
    IF((d.n + 5) % 2 = 1, 'E', 'H'),
    IF((d.n + 6) % 2 = 1, 'E', 'H'),
    IF((d.n + 7) % 2 = 1, 'E', 'H'),
    IF((d.n + 8) % 2 = 1, 'E', 'H'),
    IF((d.n + 9) % 2 = 1, 'E', 'H'),
    IF((d.n + 10) % 2 = 1, 'E', 'H'),
    IF((d.n + 11) % 2 = 1, 'E', 'H'),
    IF((d.n + 12) % 2 = 1, 'E', 'H'),
    IF((d.n + 999) % 2 = 1, 'E', 'H'),
    IF((d.n + 1) % 2 = 0, 'E', 'H'),
    IF((d.n + 2) % 2 = 0, 'E', 'H'),
    IF((d.n + 3) % 2 = 0, 'E', 'H'),
    IF((d.n + 4) % 2 = 0, 'E', 'H'),
    IF((d.n + 5) % 2 = 0, 'E', 'H'),
    IF((d.n + 6) % 2 = 0, 'E', 'H'),
    IF((d.n + 7) % 2 = 0, 'E', 'H'),
    IF((d.n + 8) % 2 = 0, 'E', 'H'),
    IF((d.n + 9) % 2 = 0, 'E', 'H'),
    IF((d.n + 10) % 2 = 0, 'E', 'H'),
    IF((d.n + 11) % 2 = 0, 'E', 'H'),
    IF((d.n + 12) % 2 = 0, 'E', 'H'),
    IF((d.n + 999) % 2 = 0, 'E', 'H')
FROM (
    SELECT s.seq AS n,
           CONCAT('B', LPAD(s.seq, 4, '0')) AS kod,
           CASE s.seq WHEN 1 THEN 'P02' WHEN 2 THEN 'P01'
                      ELSE ELT(1 + s.seq % 3, 'P01', 'P02', 'P03') END AS dis,
           IF(s.seq > 2 AND s.seq % 5 = 0, 'P02', 'P01') AS ic,
           ELT(1 + (s.seq - 1) % 16,
               'İSTANBUL', 'ANKARA', 'İZMİR', 'BURSA', 'KONYA', 'ADANA', 'GAZİANTEP',
               'KAYSERİ', 'ANTALYA', 'SAMSUN', 'ESKİŞEHİR', 'TRABZON', 'DİYARBAKIR',
               'ERZURUM', 'MERSİN', 'DENİZLİ') AS il,
           ELT(1 + (s.seq - 1) % 16,
               'BAYRAMPAŞA', 'YENİMAHALLE', 'BORNOVA', 'OSMANGAZİ', 'KARATAY', 'SEYHAN',
               'ŞEHİTKAMİL', 'KOCASİNAN', 'KEPEZ', 'İLKADIM', 'ODUNPAZARI', 'ORTAHİSAR',
               'BAĞLAR', 'YAKUTİYE', 'AKDENİZ', 'MERKEZEFENDİ') AS ilce,
           ELT(1 + (s.seq - 1) % 16,
               '212', '312', '232', '224', '332', '322', '342', '352', '242', '362', '222',
               '462', '412', '442', '324', '258') AS alan
      FROM seq_1_to_400 s
     WHERE s.seq <= @cari_sayisi
) d
LEFT JOIN plasiyer pd ON pd.plasiyer_kodu = d.dis
LEFT JOIN plasiyer pi ON pi.plasiyer_kodu = d.ic
ORDER BY d.n;

-- A salesperson's code with a dealer account marked as salesperson: typed at the dealer
-- login it must be recognised and refused.
INSERT INTO cari (cari_kodu, unvani, web_cari_kodu, aktif_pasif, plasiyermi,
    sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, sifre10, sifre11,
    sifre12, sifre999)
SELECT p.plasiyer_kodu, CONCAT(p.plasiyer_adi, ' (PLASİYER)'),
       fn_web_cari_kod_sifrele(p.plasiyer_kodu), 'A', 'E',
       @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre,
       @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre, @demo_sifre
  FROM plasiyer p
 WHERE p.plasiyer_kodu = 'P01';
