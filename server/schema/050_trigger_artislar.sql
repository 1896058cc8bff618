-- Ids handed back to the client: after an insert, the server's trigger upserts here the id it
-- assigned to the new row, and the client reads it back right away with a plain SELECT.
--
-- kaynak: the source, e.g. 'Sepet' (basket lines) or 'Siparis' (order headers).
-- Basket lines are looked up by (kaynak, terminal_no, cari_kodu) and belong to a workstation
-- (-1 for lines a salesperson added); order headers are looked up by (kaynak, cari_artis)
-- alone, so a source looked up without a workstation must keep terminal_no at 0, or the
-- lookup would see one row per workstation.
CREATE TABLE trigger_artislar (
    kaynak       VARCHAR(20) NOT NULL,
    cari_artis   INT         NOT NULL,
    terminal_no  INT         NOT NULL DEFAULT 0,
    cari_kodu    VARCHAR(30) NOT NULL DEFAULT '',
    artis_no     INT         NOT NULL,
    PRIMARY KEY (kaynak, cari_artis, terminal_no),
    KEY kaynak_terminal_cari (kaynak, terminal_no, cari_kodu)
) ENGINE=InnoDB;
