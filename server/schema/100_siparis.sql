-- Order headers, and the offer notices a dealer can order from at once.
--
-- Two writers put rows into siparis:
--   * the order sending routines, which run with definer rights, check and price the
--     basket themselves and mark their rows yordam_kaydi = 'E';
--   * a client session that orders from an offer notice with a plain INSERT. Such a row
--     must be a special order (ozel_siparismi 'E'); the server checks that the session may
--     act for the dealer and that the notice is open to him, and prices it again from the
--     notice. Whatever prices, totals or dealer data the client sent are replaced: the
--     server never trusts an amount from the client.
-- Client roles cannot write yordam_kaydi (it is missing from their column grant), so a
-- client row always takes the checked path.

-- Offer notices pushed to dealers. The poller reads the open ones through its routine; the
-- special price and VAT rate here are the only ones a special order is priced with.
CREATE TABLE kora_teklif_mesajlari (
    kodu          VARCHAR(30)   NOT NULL PRIMARY KEY,
    cari_artis    INT           NULL,                   -- NULL: for every dealer
    islem_tipi    INT           NOT NULL DEFAULT 1,     -- 2: a notice without an order offer
    web_url       VARCHAR(255)  NOT NULL DEFAULT '',    -- the notice page
    ses_url       VARCHAR(255)  NOT NULL DEFAULT '',    -- its sound or animation
    stok_kodu     VARCHAR(50)   NOT NULL DEFAULT '',
    urun_adi      VARCHAR(200)  NOT NULL DEFAULT '',
    tedarikci     VARCHAR(100)  NOT NULL DEFAULT '',
    liste_fiyati  DECIMAL(18,2) NOT NULL DEFAULT 0,
    ozel_fiyat    DECIMAL(18,2) NOT NULL DEFAULT 0,     -- special unit price, VAT excluded
    kdv           DECIMAL(5,2)  NOT NULL DEFAULT 0,     -- VAT rate in per cent
    baslangic     DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    bitis         DATETIME      NULL,                   -- end of the offer; NULL: no end
    KEY cari_artis (cari_artis)
) ENGINE=InnoDB;

CREATE TABLE siparis (
    artis                   INT           NOT NULL AUTO_INCREMENT PRIMARY KEY,
    plasiyermi_gonderdi     CHAR(1)       NOT NULL DEFAULT 'H',  -- 'E': sent by a salesperson
    odeme_aciklamasi        VARCHAR(100)  NOT NULL DEFAULT '',
    giris_plasiyer_kodu     VARCHAR(30)   NOT NULL DEFAULT '',   -- the salesperson who sent it
    cari_ozel_kod5          VARCHAR(30)   NOT NULL DEFAULT '',
    odeme_tipi              VARCHAR(50)   NOT NULL DEFAULT '',
    cari_artis              INT           NOT NULL,
    cari_kodu               VARCHAR(30)   NOT NULL DEFAULT '',
    unvani                  VARCHAR(100)  NOT NULL DEFAULT '',
    aciklama                VARCHAR(500)  NOT NULL DEFAULT '',
    tarih                   DATETIME      NOT NULL,
    tutar                   DECIMAL(18,2) NOT NULL DEFAULT 0,
    iskonto                 DECIMAL(18,2) NOT NULL DEFAULT 0,
    kdv                     DECIMAL(18,2) NOT NULL DEFAULT 0,    -- VAT amount
    ara_toplam              DECIMAL(18,2) NOT NULL DEFAULT 0,
    yekun                   DECIMAL(18,2) NOT NULL DEFAULT 0,
    dis_plasiyer_kodu       VARCHAR(30)   NULL,
    dis_plasiyer_adi        VARCHAR(100)  NOT NULL DEFAULT '',
    dis_plasiyer_artis      INT           NOT NULL DEFAULT 0,
    ic_plasiyer_kodu        VARCHAR(30)   NULL,
    ic_plasiyer_adi         VARCHAR(100)  NOT NULL DEFAULT '',
    ic_plasiyer_artis       INT           NOT NULL DEFAULT 0,
    ozel_siparismi          CHAR(1)       NOT NULL DEFAULT 'H',  -- 'E': ordered from an offer notice
    ozel_siparis_kodu       VARCHAR(30)   NULL,
    ozel_siparis_stok_kodu  VARCHAR(50)   NULL,
    ozel_siparis_fiyati     DECIMAL(18,2) NULL,
    ozel_siparis_miktari    INT           NULL,
    ozel_siparis_urun_adi   VARCHAR(200)  NULL,
    yordam_kaydi            CHAR(1)       NOT NULL DEFAULT 'H',  -- 'E': written by a server routine
    KEY cari_artis (cari_artis, artis),
    KEY ozel_siparis_kodu (ozel_siparis_kodu)
) ENGINE=InnoDB;

DELIMITER $$

CREATE TRIGGER siparis_ekle_once BEFORE INSERT ON siparis FOR EACH ROW
BEGIN
    DECLARE v_kullanici VARCHAR(80) DEFAULT SUBSTRING_INDEX(SESSION_USER(), '@', 1);
    DECLARE v_teklif INT;
    DECLARE v_fiyat DECIMAL(18,2);
    DECLARE v_oran DECIMAL(5,2);
    DECLARE v_stok_kodu VARCHAR(50);
    DECLARE v_urun_adi VARCHAR(200);
    DECLARE v_cari_kodu VARCHAR(30);
    DECLARE v_unvani VARCHAR(100);
    DECLARE v_ozel_kod5 VARCHAR(30);
    DECLARE v_dis_kodu VARCHAR(30);
    DECLARE v_dis_adi VARCHAR(100);
    DECLARE v_dis_artis INT;
    DECLARE v_ic_kodu VARCHAR(30);
    DECLARE v_ic_adi VARCHAR(100);
    DECLARE v_ic_artis INT;

    IF NEW.yordam_kaydi <> 'E' THEN
        IF NEW.ozel_siparismi IS NULL OR NEW.ozel_siparismi <> 'E' THEN
            SIGNAL SQLSTATE '45000'
                SET MESSAGE_TEXT = 'Sipariş yalnızca sipariş gönderme ile kaydedilebilir !';
        END IF;
        IF fn_oturum_cari_yetkisi(NEW.cari_artis) <> 1 THEN
            SIGNAL SQLSTATE '45000'
                SET MESSAGE_TEXT = 'Bu cari adına sipariş verme yetkiniz yok !';
        END IF;

        -- Aggregates always give one row, so a missing notice leaves the count at 0
        -- instead of raising "no data".
        SELECT COUNT(*), MAX(ozel_fiyat), MAX(kdv), MAX(stok_kodu), MAX(urun_adi)
          INTO v_teklif, v_fiyat, v_oran, v_stok_kodu, v_urun_adi
          FROM kora_teklif_mesajlari
         WHERE kodu = NEW.ozel_siparis_kodu
           AND (cari_artis IS NULL OR cari_artis = NEW.cari_artis)
           AND islem_tipi <> 2
           AND baslangic <= NOW()
           -- the notice window may give twenty seconds more, once
           AND (bitis IS NULL OR NOW() <= bitis + INTERVAL 20 SECOND);
        IF v_teklif = 0 THEN
            SIGNAL SQLSTATE '45000'
                SET MESSAGE_TEXT = 'Özel sipariş teklifi bulunamadı ya da süresi doldu !';
        END IF;
        IF NEW.ozel_siparis_miktari IS NULL OR NEW.ozel_siparis_miktari < 1 THEN
            SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Miktar Belirtiniz !';
        END IF;

        SET NEW.ozel_siparis_fiyati = v_fiyat,
            NEW.ozel_siparis_stok_kodu = v_stok_kodu,
            NEW.ozel_siparis_urun_adi = v_urun_adi,
            NEW.tutar = ROUND(v_fiyat * NEW.ozel_siparis_miktari, 2),
            NEW.iskonto = 0;
        SET NEW.ara_toplam = NEW.tutar,
            NEW.kdv = ROUND(NEW.tutar * v_oran / 100, 2);
        SET NEW.yekun = NEW.tutar + NEW.kdv;

        -- The dealer's own data, whatever the client holds. A trigger cannot select into
        -- NEW directly, hence the detour through variables.
        SELECT cari_kodu, unvani, ozel_kod5,
               dis_plasiyer_kodu, dis_plasiyer_adi, dis_plasiyer_artis,
               ic_plasiyer_kodu, ic_plasiyer_adi, ic_plasiyer_artis
          INTO v_cari_kodu, v_unvani, v_ozel_kod5,
               v_dis_kodu, v_dis_adi, v_dis_artis,
               v_ic_kodu, v_ic_adi, v_ic_artis
          FROM cari
         WHERE artis = NEW.cari_artis;
        SET NEW.cari_kodu = v_cari_kodu, NEW.unvani = v_unvani, NEW.cari_ozel_kod5 = v_ozel_kod5,
            NEW.dis_plasiyer_kodu = v_dis_kodu, NEW.dis_plasiyer_adi = v_dis_adi,
            NEW.dis_plasiyer_artis = v_dis_artis,
            NEW.ic_plasiyer_kodu = v_ic_kodu, NEW.ic_plasiyer_adi = v_ic_adi,
            NEW.ic_plasiyer_artis = v_ic_artis;

        -- Who sent it is the session, not what the client says.
        IF EXISTS (SELECT 1 FROM plasiyer
                    WHERE plasiyer_kodu = v_kullanici
                      AND BINARY plasiyer_kodu = BINARY v_kullanici) THEN
            SET NEW.plasiyermi_gonderdi = 'E', NEW.giris_plasiyer_kodu = v_kullanici;
        ELSE
            SET NEW.plasiyermi_gonderdi = 'H', NEW.giris_plasiyer_kodu = '';
        END IF;
    END IF;
END$$

-- The client reads the new order's number back from trigger_artislar by (kaynak, cari_artis);
-- order headers keep terminal_no 0 so that lookup sees one row.
CREATE TRIGGER siparis_ekle_sonra AFTER INSERT ON siparis FOR EACH ROW
BEGIN
    INSERT INTO trigger_artislar (kaynak, cari_artis, terminal_no, cari_kodu, artis_no)
    VALUES ('Siparis', NEW.cari_artis, 0, NEW.cari_kodu, NEW.artis)
    ON DUPLICATE KEY UPDATE cari_kodu = VALUES(cari_kodu), artis_no = VALUES(artis_no);
END$$

DELIMITER ;

-- An order from an offer notice is a plain INSERT of these columns; the trigger above
-- checks and prices it. No client role reads siparis or the notices directly.
GRANT INSERT (plasiyermi_gonderdi, odeme_aciklamasi, giris_plasiyer_kodu, cari_ozel_kod5,
              odeme_tipi, cari_artis, cari_kodu, unvani, aciklama, tarih, tutar, iskonto, kdv,
              ara_toplam, yekun, dis_plasiyer_kodu, dis_plasiyer_adi, dis_plasiyer_artis,
              ic_plasiyer_kodu, ic_plasiyer_adi, ic_plasiyer_artis, ozel_siparismi,
              ozel_siparis_kodu, ozel_siparis_stok_kodu, ozel_siparis_fiyati,
              ozel_siparis_miktari, ozel_siparis_urun_adi)
    ON siparis TO kora_bayi, kora_plasiyer;

-- The agreement dialog reads the agreement address; named here as well, so that narrowing
-- the table grant on ayarlar later cannot take it away unnoticed.
GRANT SELECT (sozlesme) ON ayarlar TO kora_bayi, kora_plasiyer;
