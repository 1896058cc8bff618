-- Demo catalogue of @demo_boyut products, generated in bulk from the row number alone, so that
-- every load of one size gives the same catalogue. A product belongs to an equivalence group
-- of four consecutive row numbers (every 7th group stands alone, grup_id 0); the group fixes
-- the part, the vehicle and the OEM numbers, the row number the supplier, code, price and
-- stock. The few fixed rows that tests lean on are listed at the end.

INSERT INTO para_birimleri (artis, para_adi, kisa_adi, alis, satis, guncelleme_zamani) VALUES
    (1, 'TL',      'TL',  1.0000,  1.0000, '2024-06-03 09:30:00'),
    (2, 'DOLAR',   'USD', 32.1050, 32.2150, '2024-06-03 09:30:00'),
    (3, 'EURO',    'EUR', 34.8930, 35.0480, '2024-06-03 09:30:00'),
    (4, 'STERLİN', 'GBP', 40.9870, 41.1525, '2024-06-03 09:30:00');

INSERT INTO kdv_oranlari (artis, adi, oran) VALUES
    (1, 'GENEL', 20), (2, 'İNDİRİMLİ', 10), (3, 'TEMEL', 1);

INSERT INTO tedarikciler (artis, tedarikci, kod_on_eki, ulke, para_birimi_id, puan_orani) VALUES
    ( 1, 'BOSCH',           'BSH', 'ALMANYA',   3, 1.00),
    ( 2, 'VALEO',           'VLO', 'FRANSA',    3, 1.00),
    ( 3, 'SACHS',           'SCH', 'ALMANYA',   3, 0.50),
    ( 4, 'TRW',             'TRW', 'ALMANYA',   3, 0.50),
    ( 5, 'FEBI BILSTEIN',   'FEB', 'ALMANYA',   3, 0.75),
    ( 6, 'MANN-FILTER',     'MNF', 'ALMANYA',   3, 1.00),
    ( 7, 'MAHLE',           'MHL', 'ALMANYA',   3, 0.50),
    ( 8, 'NGK',             'NGK', 'JAPONYA',   2, 0.50),
    ( 9, 'DENSO',           'DNS', 'JAPONYA',   2, 0.50),
    (10, 'KYB',             'KYB', 'JAPONYA',   2, 0.75),
    (11, 'BREMBO',          'BRM', 'İTALYA',    3, 1.25),
    (12, 'GATES',           'GTS', 'BELÇİKA',   3, 0.50),
    (13, 'SKF',             'SKF', 'İSVEÇ',     3, 0.50),
    (14, 'HELLA',           'HLL', 'ALMANYA',   3, 0.75),
    (15, 'MAGNETI MARELLI', 'MGM', 'İTALYA',    3, 0.50),
    (16, 'DELPHI',          'DLP', 'İNGİLTERE', 4, 0.50),
    (17, 'HYUNDAI MOBIS',   'MOB', 'GÜNEY KORE', 2, 0.25),
    (18, 'BORA OTOMOTİV',   'BOR', 'TÜRKİYE',   1, 2.00),
    (19, 'ÇAĞ KAUÇUK',      'CAG', 'TÜRKİYE',   1, 2.00),
    (20, 'GÜVEN FREN',      'GVN', 'TÜRKİYE',   1, 1.50),
    (21, 'KALE RADYATÖR',   'KLR', 'TÜRKİYE',   1, 1.50),
    (22, 'ÖZTÜRK DİNAMO',   'OZD', 'TÜRKİYE',   1, 2.50),
    (23, 'ŞAHİN AMORTİSÖR', 'SAM', 'TÜRKİYE',   1, 2.00),
    (24, 'İNCİ AKÜ',        'INC', 'TÜRKİYE',   1, 1.00);

INSERT INTO kampanyalar (artis, kampanya_kodu, kampanya_adi, aciklama, iskonto_orani,
                         iskonto_aktifmi, aktifmi, baslangic, bitis) VALUES
    (1, 'KMP-BAHAR', 'BAHAR BAKIM KAMPANYASI',
        'Bahar bakımına özel ek %10 indirim. Stoklarla sınırlıdır.', 10, 'E', 'E', '2024-03-01', '2024-06-30'),
    (2, 'KMP-YAZ',   'YAZ İNDİRİM GÜNLERİ',
        'Seçili ürünlerde %15 kampanya indirimi.', 15, 'E', 'E', '2024-04-15', '2024-07-15'),
    (3, 'KMP-HEDİYE', '5 AL 1 HEDİYE',
        'Her 5 adet alımda 1 adet hediye; fiyat indirimi yoktur.', 0, 'H', 'E', '2024-05-01', '2024-08-31'),
    (4, 'KMP-KIS',   'KIŞ HAZIRLIK KAMPANYASI',
        'Sona erdi.', 12, 'E', 'H', '2023-10-01', '2024-01-31');

INSERT INTO cari_grup_iskontolari (ozel_kod5, grubu, iskonto) VALUES
    ('BAYİ',   '',             10.00),
    ('BAYİ',   'FREN SİSTEMİ', 12.50),
    ('TOPTAN', '',             15.00),
    ('TOPTAN', 'FİLTRE',       18.00),
    ('FİLO',   '',              5.00);

INSERT INTO odeme_grubu_iskontolari (musteri_grup_kodu1, iskonto) VALUES
    ('PEŞİN', 3.00),
    ('PEŞİN ÖDEMELİ BAYİ İSKONTO GRUBU', 4.00),
    ('AÇIK HESAP 60 GÜN VADELİ', 0.00),
    ('KREDİ KARTI 3 TAKSİT', 0.00),
    ('ÇEK 90 GÜN VADELİ BAYİ GRUBU', 1.50);

INSERT INTO bolge_iskontolari (cari_bolge_id, bolge_adi, iskonto) VALUES
    (1, 'MARMARA', 0.00), (2, 'EGE', 1.00), (3, 'İÇ ANADOLU', 1.50), (4, 'AKDENİZ', 2.00),
    (5, 'KARADENİZ', 2.50), (6, 'DOĞU ANADOLU', 3.00), (7, 'GÜNEYDOĞU ANADOLU', 3.00);

-- Product groups in catalogue order, with their VAT class.
CREATE TEMPORARY TABLE demo_gruplar (
    sira INT PRIMARY KEY, grubu VARCHAR(50), kdv_id INT
);
INSERT INTO demo_gruplar VALUES
    (1, 'FREN SİSTEMİ', 1), (2, 'SÜSPANSİYON', 1), (3, 'MOTOR', 1), (4, 'FİLTRE', 1),
    (5, 'ELEKTRİK', 1), (6, 'ŞANZIMAN', 1), (7, 'SOĞUTMA', 1), (8, 'EGZOZ', 1),
    (9, 'DİREKSİYON', 1), (10, 'AYDINLATMA', 1), (11, 'DEBRİYAJ', 1), (12, 'ATEŞLEME', 1),
    (13, 'YAKIT SİSTEMİ', 1), (14, 'KLİMA', 1), (15, 'KAYIŞ VE ZİNCİR', 1),
    (16, 'BAKIM ÜRÜNLERİ', 2);

-- Parts: group, name, how a side is named (0 none, 1 front/rear, 2 right/left, 3 both),
-- unit, package quantity and a base price in euro.
CREATE TEMPORARY TABLE demo_tipler (
    tip INT PRIMARY KEY, grup_sira INT, adi VARCHAR(80), yon INT, birimi VARCHAR(10),
    koli INT, fiyat DECIMAL(10,2)
);
INSERT INTO demo_tipler VALUES
    ( 1,  1, 'FREN BALATASI',            1, 'TAKIM',  1,  28.00),
    ( 2,  1, 'FREN DİSKİ',               1, 'ADET',   2,  41.50),
    ( 3,  1, 'FREN KALİPERİ',            3, 'ADET',   1,  96.00),
    ( 4,  1, 'ABS SENSÖRÜ',              3, 'ADET',   1,  34.75),
    ( 5,  1, 'FREN HORTUMU',             1, 'ADET',   4,   9.80),
    ( 6,  1, 'FREN MERKEZİ',             0, 'ADET',   1,  62.00),
    ( 7,  1, 'EL FRENİ TELİ',            2, 'ADET',   2,  14.20),
    ( 8,  2, 'AMORTİSÖR',                1, 'ADET',   2,  58.00),
    ( 9,  2, 'HELEZON YAY',              1, 'ADET',   2,  31.00),
    (10,  2, 'SALINCAK',                 3, 'ADET',   1,  44.90),
    (11,  2, 'ROTİL',                    2, 'ADET',   2,  16.40),
    (12,  2, 'Z ROT',                    1, 'ADET',   2,  12.60),
    (13,  2, 'AMORTİSÖR TAKOZU',         1, 'ADET',   2,  11.30),
    (14,  2, 'PORYA RULMANI',            1, 'ADET',   1,  27.50),
    (15,  3, 'SİLİNDİR KAPAK CONTASI',   0, 'ADET',   1,  24.90),
    (16,  3, 'PİSTON SEGMAN TAKIMI',     0, 'TAKIM',  1,  88.00),
    (17,  3, 'MOTOR TAKOZU',             2, 'ADET',   1,  29.40),
    (18,  3, 'YAĞ POMPASI',              0, 'ADET',   1,  73.00),
    (19,  3, 'TURBO ŞARJ',               0, 'ADET',   1, 410.00),
    (20,  3, 'KRANK KEÇESİ',             1, 'ADET',  10,   6.20),
    (21,  4, 'YAĞ FİLTRESİ',             0, 'ADET',  10,   5.60),
    (22,  4, 'HAVA FİLTRESİ',            0, 'ADET',  10,   8.90),
    (23,  4, 'POLEN FİLTRESİ',           0, 'ADET',  10,   7.40),
    (24,  4, 'YAKIT FİLTRESİ',           0, 'ADET',  10,  11.80),
    (25,  5, 'ALTERNATÖR',               0, 'ADET',   1, 165.00),
    (26,  5, 'MARŞ MOTORU',              0, 'ADET',   1, 148.00),
    (27,  5, 'AKÜ 60 AH',                0, 'ADET',   1,  72.00),
    (28,  5, 'CAM KRİKOSU',              3, 'ADET',   1,  38.50),
    (29,  5, 'OKSİJEN SENSÖRÜ',          0, 'ADET',   1,  46.00),
    (30,  6, 'ŞANZIMAN TAKOZU',          0, 'ADET',   1,  22.00),
    (31,  6, 'AKS KÖRÜĞÜ',               2, 'TAKIM',  2,   8.40),
    (32,  6, 'AKS MİLİ',                 2, 'ADET',   1,  97.00),
    (33,  7, 'SU POMPASI',               0, 'ADET',   1,  39.00),
    (34,  7, 'RADYATÖR',                 0, 'ADET',   1, 112.00),
    (35,  7, 'TERMOSTAT',                0, 'ADET',   4,  13.50),
    (36,  7, 'FAN MOTORU',               0, 'ADET',   1,  84.00),
    (37,  8, 'EGZOZ SUSTURUCU',          1, 'ADET',   1,  54.00),
    (38,  8, 'KATALİTİK KONVERTÖR',      0, 'ADET',   1, 260.00),
    (39,  8, 'EGZOZ CONTASI',            0, 'ADET',  10,   3.10),
    (40,  9, 'DİREKSİYON KUTUSU',        0, 'ADET',   1, 230.00),
    (41,  9, 'ROT BAŞI',                 2, 'ADET',   2,  13.90),
    (42,  9, 'HİDROLİK DİREKSİYON POMPASI', 0, 'ADET', 1, 135.00),
    (43, 10, 'FAR',                      2, 'ADET',   1, 118.00),
    (44, 10, 'STOP LAMBASI',             2, 'ADET',   1,  49.00),
    (45, 10, 'SİS FARI',                 2, 'ADET',   1,  36.00),
    (46, 10, 'AMPUL H7 12V',             0, 'ADET',  10,   3.40),
    (47, 11, 'DEBRİYAJ SETİ',            0, 'TAKIM',  1, 142.00),
    (48, 11, 'DEBRİYAJ RULMANI',         0, 'ADET',   1,  26.00),
    (49, 11, 'VOLAN',                    0, 'ADET',   1, 215.00),
    (50, 12, 'BUJİ',                     0, 'ADET',   4,   6.70),
    (51, 12, 'ATEŞLEME BOBİNİ',          0, 'ADET',   1,  42.00),
    (52, 12, 'BUJİ KABLOSU',             0, 'TAKIM',  1,  19.00),
    (53, 13, 'YAKIT POMPASI',            0, 'ADET',   1,  88.00),
    (54, 13, 'ENJEKTÖR',                 0, 'ADET',   4,  95.00),
    (55, 13, 'GAZ KELEBEĞİ',             0, 'ADET',   1,  99.00),
    (56, 14, 'KLİMA KOMPRESÖRÜ',         0, 'ADET',   1, 290.00),
    (57, 14, 'KLİMA RADYATÖRÜ',          0, 'ADET',   1, 105.00),
    (58, 15, 'TRİGER SETİ',              0, 'TAKIM',  1,  74.00),
    (59, 15, 'V KAYIŞI',                 0, 'ADET',   5,   9.60),
    (60, 15, 'GERGİ RULMANI',            0, 'ADET',   2,  21.00),
    (61, 16, 'MOTOR YAĞI 5W-30 4 LT',    0, 'ADET',   6,  31.00),
    (62, 16, 'ANTİFRİZ 3 LT',            0, 'ADET',   6,   9.50),
    (63, 16, 'SİLECEK SÜPÜRGESİ',        2, 'ADET',  10,   7.80),
    (64, 16, 'FREN HİDROLİĞİ DOT4',      0, 'LİTRE', 12,   5.20);

-- Vehicles: brand, model and the years of the model a part may refer to.
CREATE TEMPORARY TABLE demo_araclar (
    arac INT PRIMARY KEY, marka VARCHAR(40), model VARCHAR(60), yil1 INT, yil2 INT
);
INSERT INTO demo_araclar VALUES
    ( 1, 'RENAULT', 'CLIO IV', 2012, 2019),        ( 2, 'RENAULT', 'MEGANE III', 2008, 2016),
    ( 3, 'RENAULT', 'FLUENCE', 2010, 2016),        ( 4, 'RENAULT', 'SYMBOL', 2008, 2020),
    ( 5, 'FIAT', 'EGEA', 2015, 2023),              ( 6, 'FIAT', 'DOBLO', 2010, 2022),
    ( 7, 'FIAT', 'LINEA', 2007, 2015),             ( 8, 'FIAT', 'PALIO', 1998, 2012),
    ( 9, 'TOFAŞ', 'ŞAHİN', 1985, 2002),            (10, 'TOFAŞ', 'DOĞAN SLX', 1990, 2002),
    (11, 'VOLKSWAGEN', 'GOLF VII', 2012, 2020),    (12, 'VOLKSWAGEN', 'PASSAT B8', 2014, 2023),
    (13, 'VOLKSWAGEN', 'POLO', 2009, 2017),        (14, 'VOLKSWAGEN', 'CADDY', 2010, 2020),
    (15, 'FORD', 'FOCUS III', 2011, 2018),         (16, 'FORD', 'FIESTA', 2008, 2017),
    (17, 'FORD', 'TRANSIT CUSTOM', 2012, 2023),    (18, 'FORD', 'COURIER', 2014, 2023),
    (19, 'TOYOTA', 'COROLLA', 2013, 2023),         (20, 'TOYOTA', 'YARIS', 2011, 2020),
    (21, 'TOYOTA', 'C-HR', 2016, 2023),            (22, 'HYUNDAI', 'I20', 2014, 2020),
    (23, 'HYUNDAI', 'ACCENT BLUE', 2011, 2018),    (24, 'HYUNDAI', 'TUCSON', 2015, 2021),
    (25, 'OPEL', 'ASTRA J', 2009, 2015),           (26, 'OPEL', 'CORSA D', 2006, 2014),
    (27, 'OPEL', 'INSIGNIA', 2008, 2017),          (28, 'PEUGEOT', '301', 2012, 2023),
    (29, 'PEUGEOT', '308', 2013, 2021),            (30, 'PEUGEOT', 'PARTNER', 2008, 2018),
    (31, 'CITROEN', 'C-ELYSEE', 2012, 2023),       (32, 'CITROEN', 'BERLINGO', 2008, 2018),
    (33, 'DACIA', 'DUSTER', 2010, 2023),           (34, 'DACIA', 'SANDERO', 2012, 2022),
    (35, 'MERCEDES-BENZ', 'SPRINTER', 2006, 2018), (36, 'MERCEDES-BENZ', 'C 180', 2014, 2021),
    (37, 'BMW', '3 SERİ F30', 2012, 2019),         (38, 'BMW', '5 SERİ F10', 2010, 2017),
    (39, 'HONDA', 'CIVIC', 2012, 2021),            (40, 'HONDA', 'CITY', 2009, 2014),
    (41, 'NISSAN', 'QASHQAI', 2014, 2021),         (42, 'NISSAN', 'MICRA', 2010, 2017),
    (43, 'SKODA', 'OCTAVIA', 2013, 2020),          (44, 'SKODA', 'FABIA', 2010, 2018),
    (45, 'SEAT', 'LEON', 2013, 2020),              (46, 'SEAT', 'IBIZA', 2008, 2017),
    (47, 'KIA', 'RIO', 2011, 2017),                (48, 'KIA', 'SPORTAGE', 2010, 2021),
    (49, 'ISUZU', 'D-MAX', 2012, 2020),            (50, 'MITSUBISHI', 'L200', 2006, 2015);

SET @demo_tip_sayisi = (SELECT COUNT(*) FROM demo_tipler);
SET @demo_arac_sayisi = (SELECT COUNT(*) FROM demo_araclar);
SET @demo_tedarikci_sayisi = (SELECT COUNT(*) FROM tedarikciler);

-- The triggers keep the searched copy and the quick-search index row by row; a bulk load
-- builds them in one pass at the end instead.
SET @kora_toplu_yukleme = 1;
SET @demo_eski_unique = @@unique_checks, unique_checks = 0;

-- One row per product with its group g = (n + 3) DIV 4; kept in memory while the load runs.
SET @demo_eski_heap = @@max_heap_table_size, max_heap_table_size = 1024 * 1024 * 1024;
CREATE TEMPORARY TABLE demo_urunler (
    n INT PRIMARY KEY, g INT, tip INT, arac INT, ted INT, yon_no INT
) ENGINE=MEMORY MAX_ROWS=10000000;
INSERT INTO demo_urunler
SELECT s.seq,
       (s.seq + 3) DIV 4,
       1 + (((s.seq + 3) DIV 4) * 37) % @demo_tip_sayisi,
       1 + (((s.seq + 3) DIV 4) * 53 + ((s.seq + 3) DIV 4) DIV 29) % @demo_arac_sayisi,
       1 + (s.seq * 7 + ((s.seq + 3) DIV 4) * 3) % @demo_tedarikci_sayisi,
       (((s.seq + 3) DIV 4) DIV 3) % 4
  FROM seq_1_to_10000000 s
 WHERE s.seq <= COALESCE(@demo_boyut, 0);

INSERT INTO stok (artis, stok_kodu, urun_adi, grubu, tedarikci_id, tedarikci_kodu, birimi,
                  minumum_siparis_adedi, liste_fiyati, para_birimi_id, kdv_id, kampanya_id,
                  bakiye, gumruk_bakiye, yolda, kritik_miktar, paket_stok_id,
                  aktif_pasif, yeni_urun, resim_varmi, resim_url)
SELECT u.n,
       CONCAT(t.kod_on_eki, LPAD(u.n, 7, '0')),
       CONCAT_WS(' ', p.adi,
                 CASE p.yon
                     WHEN 1 THEN ELT(1 + u.yon_no % 2, 'ÖN', 'ARKA')
                     WHEN 2 THEN ELT(1 + u.yon_no % 2, 'SAĞ', 'SOL')
                     WHEN 3 THEN ELT(1 + u.yon_no, 'ÖN SAĞ', 'ÖN SOL', 'ARKA SAĞ', 'ARKA SOL')
                 END),
       gr.grubu,
       t.artis,
       CONCAT(LPAD((u.n * 7919) % 1000000, 6, '0'), '.', LPAD(u.n % 100, 2, '0')),
       p.birimi,
       p.koli,
       -- every 97th product has no price; otherwise the part's euro price varied by vehicle
       -- and supplier, converted to the supplier's currency at the demo's cross rates
       IF(u.n % 97 = 0, 0,
          ROUND(p.fiyat * (0.85 + (u.arac % 7) * 0.05) * (0.9 + (t.artis % 5) * 0.06)
                * CASE t.para_birimi_id WHEN 1 THEN 35.0480 WHEN 2 THEN 1.0880
                                         WHEN 4 THEN 0.8517 ELSE 1 END, 2)),
       t.para_birimi_id,
       gr.kdv_id,
       IF(u.g % 11 = 0, 1 + (u.g DIV 11) % 4, NULL),
       (u.n * 37) % 60 - 8,
       IF(u.n % 7 = 0, (u.n % 4) * 10, 0),
       IF(u.n % 5 = 0, 20, 0),
       3,
       500000 + u.n,
       IF(u.n % 53 = 0, 'P', 'A'),
       IF(u.n % 37 = 0, 'E', 'H'),
       IF(u.n % 3 = 0, 'H', 'E'),
       IF(u.n % 3 = 0, '', CONCAT('resimler/', t.kod_on_eki, LPAD(u.n, 7, '0'), '.jpg'))
  FROM demo_urunler u
  JOIN demo_tipler p ON p.tip = u.tip
  JOIN demo_gruplar gr ON gr.sira = p.grup_sira
  JOIN tedarikciler t ON t.artis = u.ted
 ORDER BY u.n;

INSERT INTO tb_kart_memory_stok (
    artis, stok_kodu, urun_adi, grubu, tedarikci, tedarikci_kodu, grup_id,
    arac_marka, arac_model, arac_yil, aktif_pasif, yeni_urun, resim_varmi, resim_url,
    kampanya_varmi, kora_fiyat, siralama, tex_text,
    teknik_resim_varmi, esdeger_varmi, oem_kod_varmi, arac_varmi, stok_ozellik_varmi,
    stok_parcalari_varmi, stok_bilgi_paylasimi_varmi, eski_numara_varmi, rakip_kod_varmi)
SELECT s.artis, s.stok_kodu, s.urun_adi, s.grubu, t.tedarikci, s.tedarikci_kodu,
       IF(u.g % 7 = 0, 0, u.g),
       a.marka, a.model, a.yil1 + u.g % (a.yil2 - a.yil1 + 1),
       s.aktif_pasif, s.yeni_urun, s.resim_varmi, s.resim_url,
       IF(k.aktifmi = 'E', 'K', ''),
       s.liste_fiyati,
       p.grup_sira * 1000 + p.tip,
       CONCAT_WS(' ', s.urun_adi, a.marka, a.model, a.yil1 + u.g % (a.yil2 - a.yil1 + 1),
                 t.tedarikci, s.stok_kodu),
       IF(u.n % 5 = 0, 'E', 'H'),
       -- a group has four products except perhaps the last one
       IF(u.g % 7 <> 0 AND LEAST(4, COALESCE(@demo_boyut, 0) - (u.g - 1) * 4) > 1, 'E', 'H'),
       IF(u.g % 7 = 0, 'H', 'E'),
       'E',
       IF(u.n % 2 = 0, 'E', 'H'),
       IF(u.n % 17 = 0, 'E', 'H'),
       IF(u.n % 13 = 0, 'E', 'H'),
       IF(u.n % 9 = 0, 'E', 'H'),
       IF(u.n % 6 = 0, 'E', 'H')
  FROM demo_urunler u
  JOIN stok s ON s.artis = u.n
  JOIN demo_tipler p ON p.tip = u.tip
  JOIN demo_araclar a ON a.arac = u.arac
  JOIN tedarikciler t ON t.artis = s.tedarikci_id
  LEFT JOIN kampanyalar k ON k.artis = s.kampanya_id
 ORDER BY u.n;

-- OEM numbers: one or two per equivalence group, written the way the vehicle's maker does
-- (blanks, dashes and dots), so that the search must bring them into a comparable form.
INSERT INTO tb_kart_memory_stok_oem (grup_id, oem_no, marka)
SELECT g.g,
       CASE (g.g + o.seq) % 4
           WHEN 0 THEN CONCAT(LPAD(g.g % 1000, 3, '0'), ' ', LPAD((g.g * 7 + o.seq) % 1000, 3, '0'),
                              ' ', LPAD((g.g * 13) % 1000, 3, '0'), ' ', CHAR(65 + g.g % 6))
           WHEN 1 THEN CONCAT(LPAD((g.g * 31 + o.seq) % 100000, 5, '0'), '-',
                              LPAD((g.g * 17) % 100000, 5, '0'))
           WHEN 2 THEN CONCAT(LPAD(g.g % 10000, 4, '0'), '.', LPAD((g.g * 3 + o.seq) % 1000, 3, '0'),
                              '.', LPAD((g.g * 11) % 1000, 3, '0'))
           ELSE CONCAT('A', LPAD((g.g * 19 + o.seq) % 1000000, 6, '0'), '/', g.g % 100)
       END,
       g.marka
  FROM (SELECT u.g, MIN(a.marka) AS marka
          FROM demo_urunler u JOIN demo_araclar a ON a.arac = u.arac
         WHERE u.g % 7 <> 0 AND u.n % 4 = 1
         GROUP BY u.g) g
  JOIN seq_1_to_2 o ON o.seq = 1 OR g.g % 3 = 0
 ORDER BY g.g, o.seq;

-- Outstanding quantities of the first dealers, so that the balance question has cases.
INSERT INTO cari_stok_bakiyeleri (cari_artis, stok_artis, miktar)
SELECT c.artis, u.n, 1 + (u.n % 5)
  FROM cari c
  JOIN demo_urunler u ON u.n % 101 = c.artis
 WHERE c.artis <= 12 AND c.plasiyermi <> 'E';

SET unique_checks = @demo_eski_unique;
DROP TEMPORARY TABLE demo_urunler;
SET max_heap_table_size = @demo_eski_heap;
DROP TEMPORARY TABLE demo_tipler;
DROP TEMPORARY TABLE demo_araclar;
DROP TEMPORARY TABLE demo_gruplar;

CALL pr_arama_dizinini_yeniden_kur();
SET @kora_toplu_yukleme = NULL;
