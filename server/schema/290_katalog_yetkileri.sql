-- The search check's list of catalogue columns, filled once the catalogue is complete.
INSERT IGNORE INTO tb_kart_arama_kolonlari (kolon)
SELECT c.COLUMN_NAME
  FROM information_schema.COLUMNS c
  JOIN tb_kart_arama_kaynaklari k ON k.kaynak = c.TABLE_NAME
 WHERE c.TABLE_SCHEMA = DATABASE();

-- What the client roles may reach of the catalogue. The client reads a few plain lists
-- directly (the criteria drop-downs, the exchange rates on the main window, the models and
-- years of a brand); every priced or searched row comes through the routines, which run
-- with their definer's rights and check the session themselves.
GRANT SELECT (grubu, aktif_pasif) ON stok TO kora_bayi, kora_plasiyer;
GRANT SELECT (arac_marka, arac_model, arac_yil) ON tb_kart_memory_stok TO kora_bayi, kora_plasiyer;
GRANT SELECT (tedarikci) ON tedarikciler TO kora_bayi, kora_plasiyer;
GRANT SELECT (para_adi, kisa_adi, alis, satis) ON para_birimleri TO kora_bayi, kora_plasiyer;

GRANT EXECUTE ON PROCEDURE pr_stok_sorgu_son TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON PROCEDURE pr_hzl TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON FUNCTION fn_arama_modu TO kora_bayi, kora_plasiyer;
GRANT EXECUTE ON FUNCTION fn_aramaya_hazirla TO kora_bayi, kora_plasiyer;
