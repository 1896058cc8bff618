-- One open offer notice for dealer B0001: 10.00 a piece plus 18 % VAT, without an end.
INSERT INTO kora_teklif_mesajlari (kodu, cari_artis, islem_tipi, web_url, ses_url, stok_kodu,
                                   urun_adi, tedarikci, liste_fiyati, ozel_fiyat, kdv,
                                   baslangic, bitis)
SELECT 'T0001', artis, 1,
       'http://127.0.0.1:82/teklifler/T0001.html', 'http://127.0.0.1:82/teklifler/ses.html',
       'FLT-1001', 'YAĞ FİLTRESİ', 'KORA OTOMOTİV', 14.50, 10.00, 18,
       '2000-01-01 00:00:00', NULL
  FROM cari
 WHERE cari_kodu = 'B0001';
