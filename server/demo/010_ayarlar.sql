-- Settings of the demo installation. Full addresses point at the report site on this host
-- with its deployment port 82; the client builds its own site addresses from the server
-- address it connected to.
INSERT INTO ayarlar (
    id, versiyon, url, resim_klasoru,
    ftp_klasor_adi, anasayfa0, anasayfa2, anasayfa3, anasayfa4, anasayfa6, anasayfa7,
    reklamlar, dosya_arsivi, download_link, anasayfa_link, anasayfa_mesaji,
    kayan_yazi_aktifmi, kayan_yazi_yukseklik, sepet_guncelleme,
    sepet_gonderme_aktifmi, sevk_mesaj, sozlesme,
    odeme_tipi1, program_acilis_mesaji, sistem_girisi_durduruldumu,
    sistem_durdurma_mesaji, haberler_sayfasi)
VALUES (
    1, '2.1', 'http://127.0.0.1:82/resim_yukle.aspx', 'resimler/',
    'http://127.0.0.1:82/alt_bilgi.html',
    'http://127.0.0.1:82/sanal_pos_haber.html',
    'http://127.0.0.1:82/kampanyalar.html',
    'http://127.0.0.1:82/yeni_urunler.html',
    'http://127.0.0.1:82/bankalar.aspx',
    'http://127.0.0.1:82/duyurular.html',
    'http://127.0.0.1:82/iletisim.html',
    'reklamlar/index.html', 'http://127.0.0.1:82/dosya_arsivi/default.aspx',
    'katalog_resimleri', 'http://127.0.0.1:82/', 'Kora bayi sipariş sistemine hoş geldiniz.',
    'A', 24, 'H',
    'E',
    'Cari hesabınızda tahsilat sorunu bulunduğundan siparişiniz sevk edilemez. Lütfen müşteri temsilcinizle görüşünüz.',
    'http://127.0.0.1:82/sozlesme.html',
    'AÇIK HESAP', '', 'H',
    'Sistemde bakım çalışması yapılmaktadır. Lütfen daha sonra tekrar deneyiniz.',
    'http://127.0.0.1:82/haberler.aspx');
