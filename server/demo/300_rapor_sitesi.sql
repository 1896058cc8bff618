-- Demo rows of the report site's pages, derived from the dealer and product row numbers so
-- that every load of one size gives the same rows. Dates are counted back from the day of
-- the load, so that "today", "this month" and "overdue" pages always have something.
--
-- Orders agree with the catalogue's outstanding quantities: every row of
-- cari_stok_bakiyeleri is the unshipped rest of a line of an open order, and only those
-- lines are unshipped, so the dealer's "Müşteri Bakiyesi" in the search and his unshipped
-- items page show the same numbers.

SET @site_urun_sayisi = GREATEST(1, COALESCE(@demo_boyut, 0));

-- Dealers (not the salespeople's own account rows).
CREATE TEMPORARY TABLE demo_site_cari AS
SELECT artis AS c, cari_kodu, unvani, dis_plasiyer_kodu, dis_plasiyer_adi, dis_plasiyer_artis,
       ic_plasiyer_kodu, ic_plasiyer_adi, ic_plasiyer_artis, ozel_kod5
  FROM cari WHERE plasiyermi <> 'E';

-- Orders: four open ones (k 1 to 4) carrying the outstanding quantities, three shipped
-- ones (11 to 13) and a cancelled one (14). Order numbers are c * 100 + k.
CREATE TEMPORARY TABLE demo_site_acik AS
SELECT b.cari_artis AS c, b.stok_artis, b.miktar,
       1 + (ROW_NUMBER() OVER (PARTITION BY b.cari_artis ORDER BY b.stok_artis) - 1) % 4 AS k
  FROM cari_stok_bakiyeleri b
  JOIN demo_site_cari d ON d.c = b.cari_artis;

CREATE TEMPORARY TABLE demo_site_siparis (
    artis INT PRIMARY KEY, c INT, k INT, tarih DATETIME, durum VARCHAR(30)
);
INSERT INTO demo_site_siparis
SELECT DISTINCT a.c * 100 + a.k, a.c, a.k,
       CURDATE() - INTERVAL ((a.k - 1) * 4 + a.c % 2) DAY + INTERVAL (9 + a.k) HOUR,
       ELT(a.k, 'Onay Bekliyor', 'Onaylandı', 'Hazırlanıyor', 'Kısmi Sevk')
  FROM demo_site_acik a;
INSERT INTO demo_site_siparis
SELECT d.c * 100 + k.seq, d.c, k.seq,
       CURDATE() - INTERVAL (ELT(k.seq - 10, 20, 35, 50, 40) + d.c % 3) DAY
                 + INTERVAL (10 + k.seq % 5) HOUR,
       IF(k.seq = 14, 'İptal', 'Sevk Edildi')
  FROM demo_site_cari d
  JOIN seq_11_to_14 k;

INSERT INTO siparis (artis, plasiyermi_gonderdi, odeme_aciklamasi, giris_plasiyer_kodu,
                     cari_ozel_kod5, odeme_tipi, cari_artis, cari_kodu, unvani, aciklama, tarih,
                     dis_plasiyer_kodu, dis_plasiyer_adi, dis_plasiyer_artis,
                     ic_plasiyer_kodu, ic_plasiyer_adi, ic_plasiyer_artis, yordam_kaydi)
SELECT s.artis,
       IF(s.k % 3 = 0, 'E', 'H'),
       'AÇIK HESAP',
       IF(s.k % 3 = 0, COALESCE(d.dis_plasiyer_kodu, ''), ''),
       d.ozel_kod5, 'AÇIK HESAP', d.c, d.cari_kodu, d.unvani,
       ELT(1 + s.k % 4, '', 'Acil sevk rica olunur.', 'Kargo ile gönderilsin.', ''),
       s.tarih,
       d.dis_plasiyer_kodu, d.dis_plasiyer_adi, d.dis_plasiyer_artis,
       d.ic_plasiyer_kodu, d.ic_plasiyer_adi, d.ic_plasiyer_artis, 'E'
  FROM demo_site_siparis s
  JOIN demo_site_cari d ON d.c = s.c
 ORDER BY s.artis;

-- Lines: net unit prices in lira at the catalogue's rates, a fifth below the list price.
INSERT INTO siparis_detay (siparis_artis, paket_stok_id, stok_artis, stok_kodu, urun_adi,
                           tedarikci, birim, miktar, sevk_miktari, fiyat, kdv, tutar)
SELECT a.c * 100 + a.k, s.paket_stok_id, s.artis, s.stok_kodu, s.urun_adi, t.tedarikci,
       s.birimi,
       a.miktar + IF(a.k = 4, 2, 0),
       IF(a.k = 4, 2, 0),
       ROUND(s.liste_fiyati * p.satis * 0.8, 4),
       v.oran,
       ROUND((a.miktar + IF(a.k = 4, 2, 0)) * ROUND(s.liste_fiyati * p.satis * 0.8, 4), 2)
  FROM demo_site_acik a
  JOIN stok s ON s.artis = a.stok_artis
  JOIN tedarikciler t ON t.artis = s.tedarikci_id
  JOIN para_birimleri p ON p.artis = s.para_birimi_id
  JOIN kdv_oranlari v ON v.artis = s.kdv_id
 ORDER BY a.c, a.k, a.stok_artis;

INSERT INTO siparis_detay (siparis_artis, paket_stok_id, stok_artis, stok_kodu, urun_adi,
                           tedarikci, birim, miktar, sevk_miktari, fiyat, kdv, tutar)
SELECT o.artis, s.paket_stok_id, s.artis, s.stok_kodu, s.urun_adi, t.tedarikci, s.birimi,
       s.minumum_siparis_adedi * (1 + (o.c + o.k + l.seq) % 3),
       IF(o.durum = 'İptal', 0, s.minumum_siparis_adedi * (1 + (o.c + o.k + l.seq) % 3)),
       ROUND(s.liste_fiyati * p.satis * 0.8, 4),
       v.oran,
       ROUND(s.minumum_siparis_adedi * (1 + (o.c + o.k + l.seq) % 3)
             * ROUND(s.liste_fiyati * p.satis * 0.8, 4), 2)
  FROM demo_site_siparis o
  JOIN seq_1_to_3 l
  JOIN stok s ON s.artis = 1 + (o.c * 131 + o.k * 17 + l.seq * 7) % @site_urun_sayisi
  JOIN tedarikciler t ON t.artis = s.tedarikci_id
  JOIN para_birimleri p ON p.artis = s.para_birimi_id
  JOIN kdv_oranlari v ON v.artis = s.kdv_id
 WHERE o.k > 10 AND s.liste_fiyati > 0
 ORDER BY o.artis, l.seq;

-- trigger_artislar hands a client the number of the order it has just sent; no client sent
-- these, and none may read one of them back as its own.
DELETE FROM trigger_artislar WHERE kaynak = 'Siparis';

UPDATE siparis o
  JOIN (SELECT siparis_artis, SUM(tutar) AS tutar, SUM(ROUND(tutar * kdv / 100, 2)) AS kdv
          FROM siparis_detay GROUP BY siparis_artis) d ON d.siparis_artis = o.artis
   SET o.tutar = d.tutar, o.ara_toplam = d.tutar, o.kdv = d.kdv, o.yekun = d.tutar + d.kdv;

-- Every order passes through the states before its own.
INSERT INTO siparis_durumlari (siparis_artis, durum, tarih, aciklama)
SELECT artis, 'Onay Bekliyor', tarih, 'Sipariş alındı.' FROM demo_site_siparis;
INSERT INTO siparis_durumlari (siparis_artis, durum, tarih, aciklama)
SELECT artis, 'Onaylandı', tarih + INTERVAL 2 HOUR, 'Sipariş onaylandı.'
  FROM demo_site_siparis WHERE durum IN ('Onaylandı', 'Hazırlanıyor', 'Kısmi Sevk', 'Sevk Edildi');
INSERT INTO siparis_durumlari (siparis_artis, durum, tarih, aciklama)
SELECT artis, 'Hazırlanıyor', tarih + INTERVAL 1 DAY, 'Depoda hazırlanıyor.'
  FROM demo_site_siparis WHERE durum IN ('Hazırlanıyor', 'Kısmi Sevk', 'Sevk Edildi');
INSERT INTO siparis_durumlari (siparis_artis, durum, tarih, aciklama)
SELECT artis, durum, tarih + INTERVAL 2 DAY,
       IF(durum = 'Kısmi Sevk', 'Stokta olanlar gönderildi.', 'Kargoya verildi.')
  FROM demo_site_siparis WHERE durum IN ('Kısmi Sevk', 'Sevk Edildi');
INSERT INTO siparis_durumlari (siparis_artis, durum, tarih, aciklama)
SELECT artis, 'İptal', tarih + INTERVAL 1 DAY, 'Müşteri isteğiyle iptal edildi.'
  FROM demo_site_siparis WHERE durum = 'İptal';

-- Cheques: four per dealer, due from twenty days ago to forty days ahead (seq is unsigned,
-- hence the cast).
INSERT INTO cek_senet (cari_artis, tur, seri_no, banka, sube, kesideci, giris_tarihi, vade,
                       tutar, durum)
SELECT d.c,
       IF(k.seq = 4, 'Senet', 'Çek'),
       CONCAT(IF(k.seq = 4, 'SN', 'CK'), LPAD(d.c * 10 + k.seq, 7, '0')),
       IF(k.seq = 4, '', ELT(1 + (d.c + k.seq) % 4, 'ZİRAAT BANKASI', 'GARANTİ BBVA',
                             'İŞ BANKASI', 'AKBANK')),
       IF(k.seq = 4, '', ELT(1 + (d.c * 3 + k.seq) % 4, 'MERKEZ', 'SANAYİ', 'ÇARŞI', 'İSTASYON')),
       d.unvani,
       CURDATE() - INTERVAL (100 - k.seq * 20) DAY,
       CURDATE() + INTERVAL (CAST(k.seq AS SIGNED) * 20 - 40) DAY,
       2000 + (d.c * 331 + k.seq * 97) % 6000,
       CASE
           WHEN k.seq * 20 < 40 AND d.c % 7 = 0 THEN 'Karşılıksız'
           WHEN k.seq * 20 < 40 THEN 'Tahsil Edildi'
           WHEN k.seq % 2 = 0 THEN 'Bankada'
           ELSE 'Portföyde'
       END
  FROM demo_site_cari d
  JOIN seq_1_to_4 k
 ORDER BY d.c, k.seq;

-- Account movements: a carried-over balance, an invoice for what each order shipped,
-- collections, the cheques, a card payment and now and then a return.
INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT c, CURDATE() - INTERVAL 200 DAY, NULL, 'Devir', CONCAT('DVR', LPAD(c, 5, '0')),
       'Önceki dönemden devir', 5000 + (c * 373) % 20000, 0
  FROM demo_site_cari;

INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT o.c, DATE(o.tarih) + INTERVAL 2 DAY, DATE(o.tarih) + INTERVAL 62 DAY, 'Fatura',
       CONCAT('FTR', LPAD(o.artis, 7, '0')), CONCAT(o.artis, ' nolu sipariş sevkiyatı'),
       ROUND(SUM(l.sevk_miktari * l.fiyat * (1 + l.kdv / 100)), 2), 0
  FROM demo_site_siparis o
  JOIN siparis_detay l ON l.siparis_artis = o.artis
 WHERE o.durum IN ('Sevk Edildi', 'Kısmi Sevk')
 GROUP BY o.artis, o.c, o.tarih
HAVING SUM(l.sevk_miktari) > 0;

INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT d.c, CURDATE() - INTERVAL (170 - k.seq * 40) DAY, NULL, 'Tahsilat',
       CONCAT('THS', LPAD(d.c * 10 + k.seq, 6, '0')), 'Havale ile tahsilat', 0,
       1000 + (d.c * 97 + k.seq * 211) % 3000
  FROM demo_site_cari d
  JOIN seq_1_to_4 k;

INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT cari_artis, giris_tarihi, vade, tur, seri_no,
       CONCAT(tur, ' girişi', IF(banka = '', '', CONCAT(' - ', banka))), 0, tutar
  FROM cek_senet;

INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT c, CURDATE() - INTERVAL 12 DAY, NULL, 'Sanal Pos', CONCAT('POS', LPAD(c, 6, '0')),
       'Kredi kartı ile ödeme', 0, 500 + (c * 53) % 700
  FROM demo_site_cari;

INSERT INTO cari_hareketleri (cari_artis, tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak)
SELECT c, CURDATE() - INTERVAL 45 DAY, NULL, 'İade', CONCAT('IAD', LPAD(c, 6, '0')),
       'Hasarlı ürün iadesi', 0, 180.50
  FROM demo_site_cari WHERE c % 4 = 0;

-- Follow lists of the first dealers. Only dealers with an even row number have a request
-- the stock can meet now: the client's poller opens a window for those at every round.
INSERT INTO stok_bekleme_listesi (cari_artis, unvani, stok_artis, stok_kodu, stok_adi, miktar,
                                  durum, kayit_zamani)
SELECT d.c, d.unvani, s.artis, s.stok_kodu, s.urun_adi, 2 + s.artis % 4,
       IF(d.c % 2 = 0 AND s.bakiye >= 2 + s.artis % 4, 'Mevcut', 'Bekliyor'),
       CURDATE() - INTERVAL (s.artis % 20) DAY + INTERVAL 14 HOUR
  FROM demo_site_cari d
  JOIN seq_1_to_4 k
  JOIN stok s ON s.artis = 1 + (d.c * 211 + k.seq * 53) % @site_urun_sayisi
 WHERE d.c <= 12;

INSERT INTO fiyat_takip_listesi (cari_artis, stok_artis, stok_kodu, urun_adi, takip_fiyati,
                                 kayit_zamani)
SELECT d.c, m.artis, m.stok_kodu, m.urun_adi, ROUND(m.kora_fiyat * 1.10, 2),
       CURDATE() - INTERVAL (20 + k.seq) DAY
  FROM demo_site_cari d
  JOIN seq_1_to_2 k
  JOIN tb_kart_memory_stok m ON m.artis = 1 + (d.c * 173 + k.seq * 29) % @site_urun_sayisi
 WHERE d.c <= 12 AND m.kora_fiyat > 0;

-- Comparison lists: the members of one equivalence group.
INSERT INTO tb_kart_urun_karsilastirma (cari_kodu, stok_artis, grup_id, kayit_zamani)
SELECT d.cari_kodu, m.artis, m.grup_id, CURDATE() - INTERVAL 3 DAY
  FROM demo_site_cari d
  JOIN tb_kart_memory_stok m
    ON m.grup_id = (SELECT MIN(x.grup_id) FROM tb_kart_memory_stok x
                     WHERE x.grup_id >= 1 + (d.c * 17) % GREATEST(1, @site_urun_sayisi DIV 4))
 WHERE d.c <= 12
 ORDER BY d.c, m.artis;

-- Price changes of the last two months, among them products the first dealers bought.
INSERT INTO fiyat_degisiklikleri (stok_kodu, urun_adi, tedarikci, eski_fiyat, yeni_fiyat,
                                  para_birimi, tarih)
SELECT s.stok_kodu, s.urun_adi, t.tedarikci,
       ROUND(s.liste_fiyati * IF(s.artis % 2 = 0, 1.08, 0.94), 2), s.liste_fiyati, p.kisa_adi,
       CURDATE() - INTERVAL (s.artis % 60) DAY
  FROM stok s
  JOIN tedarikciler t ON t.artis = s.tedarikci_id
  JOIN para_birimleri p ON p.artis = s.para_birimi_id
 WHERE s.liste_fiyati > 0
   AND (s.artis % 41 = 0
        OR s.artis IN (SELECT stok_artis FROM siparis_detay WHERE siparis_artis % 100 = 11))
 ORDER BY s.artis;

-- "Write to us": an answered and an open request of the first dealers. The answered ones
-- are marked as not on screen, so the poller does not bring them up at every round.
INSERT INTO tb_kart_bize_yazin_stogu_bulalim (cari_artis, aranan, aciklama, sonuc, cevap,
                                              ekranda_gosterildimi, kayit_zamani, cevap_zamani)
SELECT d.c,
       ELT(k.seq, 'TOFAŞ ŞAHİN ARKA LAMBA DUYU', 'RENAULT CLIO IV KAPI KOLU SAĞ'),
       ELT(k.seq, 'Orijinal ya da muadil olabilir.', '2 adet lazım.'),
       IF(k.seq = 1, 'E', 'H'),
       IF(k.seq = 1, 'Ürün tedarik edildi; stok kodu BOR0000042 ile sipariş verebilirsiniz.', ''),
       'H',
       CURDATE() - INTERVAL (10 - k.seq * 3) DAY + INTERVAL 11 HOUR,
       IF(k.seq = 1, CURDATE() - INTERVAL 5 DAY + INTERVAL 16 HOUR, NULL)
  FROM demo_site_cari d
  JOIN seq_1_to_2 k
 WHERE d.c <= 12;

-- The dealers' own search history, as the client's log would have written it.
INSERT INTO tb_kart_arama_sonuclari (arama, sayi, cari_kodu, pls, cari_adi, dis_plasiyer_kodu,
                                     oturum_kullanicisi, cari_yetkili, zaman)
SELECT ELT(k.seq, 'FREN BALATASI', 'YAĞ FİLTRESİ', 'CLIO AMORTİSÖR', 'BSH0000012',
           'TRİGER SETİ', 'DOĞAN ARKA STOP', 'BUJİ', 'H7 AMPUL'),
       IF(k.seq = 6, 0, (d.c * 7 + k.seq * 13) % 40 + 1),
       d.cari_kodu, 'H', d.unvani, COALESCE(d.dis_plasiyer_kodu, ''), d.cari_kodu, 1,
       CURDATE() - INTERVAL (k.seq * 2) DAY + INTERVAL (9 + k.seq) HOUR
  FROM demo_site_cari d
  JOIN seq_1_to_8 k
 WHERE d.c <= 12;

INSERT INTO banka_hesaplari (banka, sube, sube_kodu, hesap_no, iban, para_birimi, sira) VALUES
    ('ZİRAAT BANKASI', 'İKİTELLİ SANAYİ', '1234', '12345678-5001', 'TR760001000012345678505001', 'TL', 1),
    ('GARANTİ BBVA',   'BAYRAMPAŞA',      '0629', '6298765',       'TR450006200000629876543210', 'TL', 2),
    ('İŞ BANKASI',     'MASKO',           '1122', '0011223344556', 'TR050006400000011223344556', 'TL', 3),
    ('AKBANK',         'OTO SANAYİ',      '0746', '0746600012345', 'TR230004600000746600012345', 'EUR', 4);

INSERT INTO kora_dosyalar (bolum, ad, aciklama, dosya_adi, tarih) VALUES
    ('katalog',  'Fren Sistemi Kataloğu',       'Balata, disk ve kaliperlerin uygulama listesi.', 'fren_katalogu.pdf', CURDATE() - INTERVAL 30 DAY),
    ('katalog',  'Filtre Kataloğu',             'Yağ, hava, polen ve yakıt filtreleri.',          'filtre_katalogu.pdf', CURDATE() - INTERVAL 45 DAY),
    ('katalog',  'Süspansiyon Kataloğu',        'Amortisör, yay ve salıncaklar.',                 'suspansiyon_katalogu.pdf', CURDATE() - INTERVAL 60 DAY),
    ('diger',    'Fiyat Listesi',               'Güncel liste fiyatları.',                       'fiyat_listesi.pdf', CURDATE() - INTERVAL 2 DAY),
    ('diger',    'İade Formu',                  'İade edilecek ürünler için doldurulacak form.', 'iade_formu.pdf', CURDATE() - INTERVAL 90 DAY),
    ('diger',    'Kampanya Broşürü',            'Bu ayın kampanyalı ürünleri.',                   'kampanya_brosuru.pdf', CURDATE() - INTERVAL 7 DAY),
    ('plasiyer', 'Ziyaret Raporu Şablonu',      'Bayi ziyaretleri için rapor şablonu.',           'ziyaret_raporu.pdf', CURDATE() - INTERVAL 20 DAY),
    ('plasiyer', 'Satış Hedefleri Açıklaması',  'Bu yılın hedef ve prim sistemi.',                'hedefler.pdf', CURDATE() - INTERVAL 40 DAY);

INSERT INTO plasiyer_hedefleri (plasiyer_kodu, yil, ay, hedef_tutar)
SELECT p.plasiyer_kodu, YEAR(CURDATE()), m.seq,
       IF(p.plasiyer_kodu = 'P01', 150000, 60000) + m.seq * 2500
  FROM plasiyer p
  JOIN seq_1_to_12 m;

INSERT INTO musteri_sikayetleri (cari_artis, tarih, konu, aciklama, durum, cevap)
SELECT d.c, CURDATE() - INTERVAL (30 - k.seq * 10) DAY,
       ELT(k.seq, 'Eksik ürün sevkiyatı', 'Geciken kargo'),
       ELT(k.seq, 'Siparişimdeki bir kalem kolide çıkmadı.', 'Kargo üç gündür yolda görünüyor.'),
       ELT(k.seq, 'Kapandı', 'İnceleniyor'),
       ELT(k.seq, 'Eksik ürün ikinci sevkiyatla gönderildi.', '')
  FROM demo_site_cari d
  JOIN seq_1_to_2 k
 WHERE d.c <= 12;

-- Details of the flagged catalogue items; the first 20000 items are enough for the demo, and
-- the benchmark's million items load without them.
INSERT INTO stok_eski_numaralari (stok_artis, eski_stok_kodu, degisim_tarihi, aciklama)
SELECT m.artis, CONCAT(m.stok_kodu, '-', ELT(k.seq, 'E', 'ESK')),
       CURDATE() - INTERVAL (100 + k.seq * 200 + m.artis % 50) DAY,
       ELT(k.seq, 'Üretici numara değişikliği', 'Eski ambalaj kodu')
  FROM tb_kart_memory_stok m
  JOIN seq_1_to_2 k ON k.seq = 1 OR m.artis % 18 = 0
 WHERE m.eski_numara_varmi = 'E' AND m.artis <= 20000;

INSERT INTO stok_ozellikleri (stok_artis, ulke_kodu, sira, ozellik, deger)
SELECT m.artis, '', k.seq,
       ELT(k.seq, 'Uzunluk (mm)', 'Ağırlık (kg)', 'Malzeme'),
       ELT(k.seq, 80 + m.artis % 300, REPLACE(FORMAT(0.2 + (m.artis % 40) / 10, 1), ',', ''),
           ELT(1 + m.artis % 4, 'Çelik', 'Alüminyum', 'Kauçuk', 'Döküm'))
  FROM tb_kart_memory_stok m
  JOIN seq_1_to_3 k
 WHERE m.stok_ozellik_varmi = 'E' AND m.artis <= 20000;
INSERT INTO stok_ozellikleri (stok_artis, ulke_kodu, sira, ozellik, deger)
SELECT m.artis, 'TR', 4, 'Garanti', '2 yıl'
  FROM tb_kart_memory_stok m
 WHERE m.stok_ozellik_varmi = 'E' AND m.artis <= 20000;

INSERT INTO stok_parcalari (stok_artis, parca_kodu, parca_adi, miktar)
SELECT m.artis, CONCAT(m.stok_kodu, '-', k.seq),
       ELT(k.seq, 'Ana parça', 'Montaj cıvatası', 'Conta'), ELT(k.seq, 1, 4, 2)
  FROM tb_kart_memory_stok m
  JOIN seq_1_to_3 k
 WHERE m.stok_parcalari_varmi = 'E' AND m.artis <= 20000;

INSERT INTO stok_teknik_bilgileri (stok_artis, sira, baslik, bilgi)
SELECT m.artis, k.seq,
       ELT(k.seq, 'Sıkma torku', 'Montaj', 'Kontrol'),
       ELT(k.seq, CONCAT(20 + m.artis % 80, ' Nm'),
           'Montajdan önce bağlantı yüzeylerini temizleyiniz.',
           CONCAT('Her ', 10000 + (m.artis % 5) * 5000, ' km de kontrol ediniz.'))
  FROM tb_kart_memory_stok m
  JOIN seq_1_to_3 k
 WHERE m.teknik_resim_varmi = 'E' AND m.artis <= 20000;

INSERT INTO tb_kart_stok_bilgi_paylasimi (stok_kodu, bayi_kodu, aciklama, kayit_zamani)
SELECT m.stok_kodu, CONCAT('B', LPAD(1 + m.artis % 12, 4, '0')),
       ELT(1 + m.artis % 3, 'Muadiline göre daha sessiz çalışıyor.',
           'Montajda ek conta gerekmedi.', 'Kutu içeriği eksiksiz geldi.'),
       CURDATE() - INTERVAL (m.artis % 90) DAY
  FROM tb_kart_memory_stok m
 WHERE m.stok_bilgi_paylasimi_varmi = 'E' AND m.artis <= 20000;

DROP TEMPORARY TABLE demo_site_cari;
DROP TEMPORARY TABLE demo_site_acik;
DROP TEMPORARY TABLE demo_site_siparis;
