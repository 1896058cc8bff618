-- The main window's own texts and a few dealers' first-screen data:
--   B0001 has an opening message and nothing to reconcile;
--   B0002 has an opening message, a confirmed period and two pending ones (the oldest,
--         2024/11, is asked first);
--   every other dealer has neither.
INSERT INTO tb_kart_html_kodlar (kod, html) VALUES
    ('sorgulaniyor',
     '<!DOCTYPE html><html lang="tr"><head><meta charset="utf-8"><title>Sorgulanıyor</title></head>'
     '<body style="font-family:sans-serif;color:#335;text-align:center;padding-top:60px">'
     '<h3>Sorgulanıyor...</h3><p>Lütfen bekleyiniz.</p></body></html>');

INSERT INTO tb_musteri_acilis_mesajlari (cari_kodu, aciklama) VALUES
    ('B0001', 'Sayın bayimiz, Haziran ayı kampanyalarımız başlamıştır. İyi çalışmalar dileriz.'),
    ('B0002', 'Sayın bayimiz, lütfen bekleyen cari hesap mutabakatınızı onaylayınız.');

INSERT INTO cari_mutabakatlari (cari_kodu, yil, ay, bakiye, onaylandimi, onay_zamani) VALUES
    ('B0002', 2024, 10, 15250.40, 'E', '2024-11-04 10:15:00'),
    ('B0002', 2024, 11, 18730.00, 'H', NULL),
    ('B0002', 2024, 12, 21045.75, 'H', NULL);
