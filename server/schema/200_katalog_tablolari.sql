-- The parts catalogue and everything the server prices it with.
--
-- stok is the product master the distributor maintains; tb_kart_memory_stok is the searched,
-- flattened copy of it (one row per product, the same artis), with the texts and flags the
-- search filters on. Prices, currencies, VAT and the dealer's discounts are read from the
-- master tables below at the moment a search prices its rows, so a dealer never sees a price
-- that his own records do not give.

-- Currencies and their selling rates in lira. The lira itself has rate 1, so every amount
-- converts with the same rule: TL = amount in currency x satis.
CREATE TABLE para_birimleri (
    artis              INT           NOT NULL PRIMARY KEY,
    para_adi           VARCHAR(20)   NOT NULL,           -- 'TL', 'DOLAR', 'EURO', ...
    kisa_adi           VARCHAR(5)    NOT NULL,           -- shown after prices: 'TL', 'USD', 'EUR'
    alis               DECIMAL(12,4) NOT NULL DEFAULT 1,
    satis              DECIMAL(12,4) NOT NULL DEFAULT 1, -- the rate every price converts with
    guncelleme_zamani  DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
    UNIQUE KEY para_adi (para_adi)
) ENGINE=InnoDB;

-- VAT classes; a product names its class, so a change of a rate reprices every product of it.
CREATE TABLE kdv_oranlari (
    artis   INT          NOT NULL PRIMARY KEY,
    adi     VARCHAR(30)  NOT NULL,
    oran    DECIMAL(5,2) NOT NULL                       -- per cent
) ENGINE=InnoDB;

CREATE TABLE tedarikciler (
    artis        INT          NOT NULL PRIMARY KEY,
    tedarikci    VARCHAR(50)  NOT NULL,
    kod_on_eki   VARCHAR(4)   NOT NULL DEFAULT '',      -- prefix of the supplier's stock codes
    ulke         VARCHAR(30)  NOT NULL DEFAULT '',
    para_birimi_id INT        NOT NULL DEFAULT 1,       -- the currency it invoices in
    puan_orani   DECIMAL(5,2) NOT NULL DEFAULT 0,       -- loyalty points per cent of the net amount
    UNIQUE KEY tedarikci (tedarikci)
) ENGINE=InnoDB;

-- Campaigns. A product takes part in at most one (stok.kampanya_id). While a campaign is
-- active ('E') its products are flagged 'K' in the searched copy; its rate lowers the list
-- price only when iskonto_aktifmi is 'E' (otherwise it only announces, e.g. a gift).
CREATE TABLE kampanyalar (
    artis            INT           NOT NULL PRIMARY KEY,
    kampanya_kodu    VARCHAR(20)   NOT NULL,
    kampanya_adi     VARCHAR(60)   NOT NULL,
    aciklama         VARCHAR(255)  NOT NULL DEFAULT '',
    iskonto_orani    DECIMAL(5,2)  NOT NULL DEFAULT 0,  -- per cent
    iskonto_aktifmi  CHAR(1)       NOT NULL DEFAULT 'E',
    aktifmi          CHAR(1)       NOT NULL DEFAULT 'E',
    baslangic        DATE          NULL,                -- informative; aktifmi decides
    bitis            DATE          NULL,
    UNIQUE KEY kampanya_kodu (kampanya_kodu)
) ENGINE=InnoDB;

-- The product master. stok_kodu is unique; artis is shared with tb_kart_memory_stok.
CREATE TABLE stok (
    artis                   INT            NOT NULL PRIMARY KEY,
    stok_kodu               VARCHAR(30)    NOT NULL,
    urun_adi                VARCHAR(255)   NOT NULL,
    grubu                   VARCHAR(50)    NOT NULL DEFAULT '',
    tedarikci_id            INT            NOT NULL,
    tedarikci_kodu          VARCHAR(40)    NOT NULL DEFAULT '',
    birimi                  VARCHAR(10)    NOT NULL DEFAULT 'ADET',
    minumum_siparis_adedi   DECIMAL(12,2)  NOT NULL DEFAULT 1,   -- package quantity
    liste_fiyati            DECIMAL(14,2)  NOT NULL DEFAULT 0,   -- in para_birimi_id; 0: not for sale
    para_birimi_id          INT            NOT NULL DEFAULT 1,
    kdv_id                  INT            NOT NULL DEFAULT 1,
    kampanya_id             INT            NULL,
    bakiye                  DECIMAL(12,2)  NOT NULL DEFAULT 0,   -- in the warehouse
    gumruk_bakiye           DECIMAL(12,2)  NOT NULL DEFAULT 0,   -- waiting in customs
    yolda                   DECIMAL(12,2)  NOT NULL DEFAULT 0,   -- ordered from the supplier
    kritik_miktar           DECIMAL(12,2)  NOT NULL DEFAULT 0,   -- at or below: "Kritik"
    paket_stok_id           INT            NOT NULL DEFAULT 0,   -- id in the accounting package
    aktif_pasif             CHAR(1)        NOT NULL DEFAULT 'A',
    yeni_urun               CHAR(1)        NOT NULL DEFAULT 'H',
    resim_varmi             CHAR(1)        NOT NULL DEFAULT 'H',
    resim_url               VARCHAR(255)   NOT NULL DEFAULT '',
    UNIQUE KEY stok_kodu (stok_kodu),
    KEY aktif_grubu (aktif_pasif, grubu),
    KEY resim_url (resim_url),
    KEY kampanya_id (kampanya_id)
) ENGINE=InnoDB;

-- The searched copy. Every column the search texts filter or sort on is here, denormalised,
-- so that a search never joins. kora_fiyat and kampanya_varmi follow stok and kampanyalar
-- through their triggers, because a search may filter on them and the priced row must agree.
CREATE TABLE tb_kart_memory_stok (
    artis                       INT            NOT NULL PRIMARY KEY,
    stok_kodu                   VARCHAR(30)    NOT NULL,
    urun_adi                    VARCHAR(255)   NOT NULL,
    grubu                       VARCHAR(50)    NOT NULL DEFAULT '',
    tedarikci                   VARCHAR(50)    NOT NULL DEFAULT '',
    tedarikci_kodu              VARCHAR(40)    NOT NULL DEFAULT '',
    grup_id                     INT            NOT NULL DEFAULT 0,   -- equivalence group, 0: none
    arac_marka                  VARCHAR(40)    NOT NULL DEFAULT '',
    arac_model                  VARCHAR(60)    NOT NULL DEFAULT '',
    arac_yil                    VARCHAR(20)    NOT NULL DEFAULT '',
    aktif_pasif                 CHAR(1)        NOT NULL DEFAULT 'A',
    yeni_urun                   CHAR(1)        NOT NULL DEFAULT 'H',
    resim_varmi                 CHAR(1)        NOT NULL DEFAULT 'H',
    resim_url                   VARCHAR(255)   NOT NULL DEFAULT '',
    kampanya_varmi              CHAR(1)        NOT NULL DEFAULT '',  -- 'K' in an active campaign
    kora_fiyat                  DECIMAL(14,2)  NOT NULL DEFAULT 0,   -- list price, item currency
    siralama                    INT            NOT NULL DEFAULT 0,   -- the catalogue's own order
    tex_text                    VARCHAR(500)   NOT NULL DEFAULT '',  -- what the quick search reads
    teknik_resim_varmi          CHAR(1)        NOT NULL DEFAULT 'H',
    esdeger_varmi               CHAR(1)        NOT NULL DEFAULT 'H',
    oem_kod_varmi               CHAR(1)        NOT NULL DEFAULT 'H',
    arac_varmi                  CHAR(1)        NOT NULL DEFAULT 'H',
    stok_ozellik_varmi          CHAR(1)        NOT NULL DEFAULT 'H',
    stok_parcalari_varmi        CHAR(1)        NOT NULL DEFAULT 'H',
    stok_bilgi_paylasimi_varmi  CHAR(1)        NOT NULL DEFAULT 'H',
    eski_numara_varmi           CHAR(1)        NOT NULL DEFAULT 'H',
    rakip_kod_varmi             CHAR(1)        NOT NULL DEFAULT 'H',
    UNIQUE KEY stok_kodu (stok_kodu),
    KEY siralama (siralama, stok_kodu),
    KEY grup_id (grup_id),
    KEY urun_adi (urun_adi(40)),
    KEY marka_model_yil (arac_marka, arac_model, arac_yil),
    KEY tedarikci (tedarikci),
    KEY grubu (grubu)
) ENGINE=InnoDB;

-- OEM numbers belong to an equivalence group: every product of the group carries them.
CREATE TABLE tb_kart_memory_stok_oem (
    artis      INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
    grup_id    INT          NOT NULL,
    oem_no     VARCHAR(40)  NOT NULL,                   -- as the vehicle maker writes it
    marka      VARCHAR(40)  NOT NULL DEFAULT '',
    KEY grup_id (grup_id)
) ENGINE=InnoDB;

-- Dealer pricing. Each rate is a per cent and is looked up from the dealer's own row in
-- cari, never from what the client sends:
--   cari_grup_iskontolari    by the dealer class cari.ozel_kod5 and the product group
--                            (grubu '' = every group without a row of its own)   -> iskonto1
--   cari.iskonto             the dealer's own discount                          -> iskonto2
--   odeme_grubu_iskontolari  by the payment group cari.musteri_grup_kodu1       -> iskonto3
--   bolge_iskontolari        by the region cari.cari_bolge_id                    -> iskonto4
--   the campaign's rate (when its discount is active)                            -> ek_iskonto
--   cari.kampanya            the dealer's extra rate on campaign products        -> grid_musteri_kampanya_iskontosu
CREATE TABLE cari_grup_iskontolari (
    ozel_kod5  VARCHAR(30)  NOT NULL,
    grubu      VARCHAR(50)  NOT NULL DEFAULT '',
    iskonto    DECIMAL(5,2) NOT NULL,
    PRIMARY KEY (ozel_kod5, grubu)
) ENGINE=InnoDB;

CREATE TABLE odeme_grubu_iskontolari (
    musteri_grup_kodu1  VARCHAR(40)  NOT NULL PRIMARY KEY,
    iskonto             DECIMAL(5,2) NOT NULL
) ENGINE=InnoDB;

CREATE TABLE bolge_iskontolari (
    cari_bolge_id  INT          NOT NULL PRIMARY KEY,
    bolge_adi      VARCHAR(40)  NOT NULL DEFAULT '',
    iskonto        DECIMAL(5,2) NOT NULL
) ENGINE=InnoDB;

-- What a dealer has ordered and not yet received, per product ("Müşteri Bakiyesi").
CREATE TABLE cari_stok_bakiyeleri (
    cari_artis  INT           NOT NULL,
    stok_artis  INT           NOT NULL,
    miktar      DECIMAL(12,2) NOT NULL,
    PRIMARY KEY (cari_artis, stok_artis)
) ENGINE=InnoDB;
