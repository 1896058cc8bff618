// SPDX-License-Identifier: MIT
#include "followup/report_address.h"

#include <QUrl>
#include <functional>

#include "followup/report_source.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// The pieces a page address is made of, with the codes asked from the source on demand so
// that a page asks the server only for the codes it uses.
class Parts {
public:
    // Holds references only, so a Parts must not outlive the context and source it was given;
    // report_address() keeps it on its own stack for one lookup.
    Parts(const UserContext& context, ReportSource& source)
        : m_context(context), m_source(source) {}

    const UserContext& context() const { return m_context; }
    ReportSource& source() const { return m_source; }
    const QString& B() const { return m_context.web_base_url; }
    // The dealer code comes from the context and is only percent-encoded, with no server request.
    QString W() const { return address_value(m_context.web_cari_kodu); }
    // "E" when the user is a salesperson, otherwise "H". Most pages put it in the address as it
    // is; "Sevk Edilemeyenler" passes it through wc().
    QString P() const { return m_context.plasiyermi ? u"E"_s : u"H"_s; }
    // Each call is one server request; nothing is cached, so two uses of the same text ask twice.
    QString wc(const QString& text) const { return address_value(m_source.web_code(text)); }
    // The number goes to the server as decimal text: 42 is asked as "42".
    QString wc(int number) const { return wc(QString::number(number)); }

private:
    const UserContext& m_context;
    ReportSource& m_source;
};

using Builder = std::function<std::optional<QString>(const Parts&, const ReportPage&)>;

// One page of the table: `key` is compared exactly with ReportPage::key, and `address` builds the
// page's address from the parts and the request.
struct Row {
    QString key;
    Builder address;
};

// The user kind picks both the letter and the row id: a salesperson sends "P" with plasiyer_artis,
// a dealer "M" with cari_artis. The server encodes both values in one statement, and they are
// percent-encoded again here. With no row the window stays blank.
std::optional<QString> parameters_page(const Parts& p) {
    const UserContext& c = p.context();
    const auto codes = c.plasiyermi ? p.source().parameter_codes(u"P"_s, c.plasiyer_artis)
                                    : p.source().parameter_codes(u"M"_s, c.cari_artis);
    if (!codes)
        return std::nullopt;
    return p.B() + u"parametreler.aspx?islem_tipi="_s + address_value(codes->plasiyermi) +
           u"&kod="_s + address_value(codes->kod) + u"&terminal="_s + p.wc(c.terminal_no);
}

std::optional<QString> payment_page(const Parts& p) {
    // The configured site is trimmed and given a trailing slash, so a site "S" yields
    // "S/payment/LogOn/korapos/1/" followed by the customer code. That code is percent-encoded but
    // not web-coded.
    QString site = p.source().payment_site().trimmed();
    // Without a configured site the path alone would be a relative address: show nothing.
    if (site.isEmpty())
        return std::nullopt;
    if (!site.endsWith(u'/'))
        site += u'/';
    return site + u"payment/LogOn/korapos/1/"_s + address_value(p.context().cari_kodu);
}

std::optional<QString> bank_accounts_page(const Parts& p) {
    const auto address = p.source().bank_accounts_address();
    // An address that is empty or only blanks counts as missing. Any other address is returned
    // untrimmed and is not joined to the base address.
    if (!address || address->trimmed().isEmpty())
        return std::nullopt;
    return *address;
}

// Built once on the first call and shared afterwards. Lookups walk it in order and stop at the
// first equal key, so of two rows with the same key only the first is ever used; the order is also
// the order of report_keys().
const QList<Row>& rows() {
    // clang-format off
    static const QList<Row> table = {
        {u"Stok Eski"_s, [](const Parts& p, const ReportPage& r) -> std::optional<QString> {
            // The request's value text is web-coded by the server, so an empty value is still sent
            // to it.
            return p.B() + u"stok_eski_numaralar.aspx?kod="_s + p.wc(r.value); }},
        {u"Mutabakat"_s, [](const Parts& p, const ReportPage& r) -> std::optional<QString> {
            // Year and month go in as plain decimals without a server request; left unset they are
            // 0.
            return p.B() + u"mutabakat.aspx?kod="_s + p.wc(p.context().cari_kodu) + u"&yil="_s +
                   QString::number(r.year) + u"&ay="_s + QString::number(r.month); }},
        {u"Bize Yazın Bulalım Sonuc"_s, [](const Parts& p, const ReportPage& r) -> std::optional<QString> {
            return p.B() + u"bize_yazin_bulalim_cevap.aspx?kod="_s + p.wc(r.value); }},
        {u"Stoga Giren Urunler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"stoga_giren_urunler.aspx?kod="_s + p.wc(p.context().cari_artis); }},
        {u"Onaylanmış Siparişler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"onaylanmis_siparisler.aspx?kod="_s + p.wc(p.context().cari_artis); }},
        {u"Onay Bekleyen Siparişler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"bekleyen_siparisler.aspx?kod="_s + p.wc(p.context().cari_artis); }},
        {u"Takip Ettiğim Ürünler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"musteri_stok_takibi.aspx?cari_kod="_s + p.wc(p.context().cari_artis); }},
        {u"Fiyatını Takip Ettiğim Ürünler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"fiyati_dusunce_haber_ver.aspx?cari_kod="_s + p.wc(p.context().cari_artis); }},
        {u"Ürün Karşılaştırma"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"urun_karsilastirma.aspx?kod="_s + p.W(); }},
        {u"Cari Hesap - Extra"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"cari.aspx?kod="_s + p.W(); }},
        {u"Ödeme Analizi"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"odeme_analizi.aspx?kod="_s + p.W(); }},
        {u"Neleri Kaçırdınız"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"neleri_kacirdiniz.aspx?kod="_s + p.W(); }},
        {u"Fiyatı Değişenler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            // Takes no user value and makes no server request.
            return p.B() + u"guncel.aspx"_s; }},
        {u"Çek Listesi"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"cek.aspx?cari="_s + p.wc(p.context().paket_cari_id); }},
        {u"Sevk Edilemeyenler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            const UserContext& c = p.context();
            // Four server requests, one per value, the salesperson flag included.
            return p.B() + u"stok_bakiye.aspx?cari="_s + p.wc(c.paket_cari_id) + u"&plasiyermi="_s +
                   p.wc(p.P()) + u"&plasiyer_kodu="_s + p.wc(c.giris_kodu) + u"&terminal_no="_s +
                   p.wc(c.terminal_no); }},
        {u"Banka Hesap Numaraları"_s, [](const Parts& p, const ReportPage&) {
            // No explicit return type is needed: the helper already returns
            // std::optional<QString>.
            return bank_accounts_page(p); }},
        {u"Bize Yazın Bulalım"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"bize_yazin_bulalim.aspx?kod="_s + p.wc(p.context().cari_artis); }},
        {u"Arayıpta Bulamadığınız ve Cevaplar"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"arayipta_bulamadiginiz_stok_cevaplari.aspx?kod="_s + p.wc(p.context().cari_artis); }},
        {u"Sifremi Degistir"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"sifremi_degistir.aspx?kod="_s + p.W() + u"&terminal="_s +
                   p.wc(p.context().terminal_no); }},
        {u"Doviz"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"merkez_bankasi_doviz_kurlari.aspx"_s; }},
        {u"Parametreler"_s, [](const Parts& p, const ReportPage&) {
            return parameters_page(p); }},
        {u"Sanal Pos"_s, [](const Parts& p, const ReportPage&) {
            return payment_page(p); }},
        {u"İade"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"iade_anlatim.aspx?kod="_s + p.wc(p.context().cari_kodu); }},
        {u"Sanal Pos Raporları"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"zet_pos_rapor.aspx?kod="_s + p.W(); }},
        {u"Müşteri Şikayetleri"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"musteri_sikayetleri.aspx?cari="_s + p.wc(p.context().cari_kodu); }},
        {u"Bu Stogu En Son Kimler Almis"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"bu_stogu_kimler_almis.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Musteri Sepetimdekiler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"musteri_sepetimdekiler.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Bugun Sevkedilemeyenler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"bugun_sevk_edilemeyenler.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Sipariş Detayları Müşteri"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"siparis_durum_detayi_plasiyer.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Bakiye Ürünler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            // Here the salesperson flag goes in raw, while the customer and login codes are
            // web-coded.
            return p.B() + u"bakiye_urunler.aspx?cari_kod="_s + p.wc(p.context().cari_kodu) + u"&pls="_s +
                   p.P() + u"&pls_kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Sipariş Durumları"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"siparis_durumlari.aspx?cari_kod="_s + p.wc(p.context().cari_kodu) + u"&pls="_s +
                   p.P(); }},
        {u"Musteri Borc Listesi"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"musteri_borc_listesi.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Evrak Yaslandirma Raporu"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"cari_hesap_yaslandirma.aspx?pls="_s + p.wc(p.context().giris_kodu); }},
        {u"Tahsilat Raporu"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"tahsilat_raporu.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Satış Hedefi"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"satis_hedefi.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Günlük Satış Raporu"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"gunluk_satis_raporu.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Genel Sipariş Raporu"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"genel_siparis_raporu.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Musteri Sistem Yukleme Listesi"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"sistem_yuklenecek_musteriler.aspx?kod="_s + p.wc(p.context().giris_kodu); }},
        {u"Musteri Bakiye Urunler"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"musteri_bakiye_urunler.aspx?cari_kod="_s + p.wc(p.context().cari_kodu); }},
        {u"Sipariş Durumları Müşteri"_s, [](const Parts& p, const ReportPage&) -> std::optional<QString> {
            return p.B() + u"siparis_durumlari_musteri.aspx?cari_kod="_s + p.wc(p.context().cari_kodu); }},
    };
    // clang-format on
    return table;
}

// The page for any key not in the table. The stock code is only percent-encoded, not web-coded,
// and an empty code leaves "stok_kod=" with no value.
std::optional<QString> stock_analysis_page(const Parts& p, const ReportPage& r) {
    return p.B() + u"Stok_analiz.aspx?cari_kod="_s + p.W() + u"&stok_kod="_s +
           address_value(r.stock_code);
}

}  // namespace

QString address_value(const QString& value) {
    // Qt encodes the value's UTF-8 bytes and keeps only unreserved characters, so "a b&c" becomes
    // "a%20b%26c". The result is pure ASCII, which makes the Latin-1 conversion lossless.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QString> report_address(const ReportPage& page, const UserContext& context,
                                      ReportSource& source) {
    // Made fresh on each call: no code survives from one address to the next, so a change of
    // dealer between calls is seen.
    const Parts parts(context, source);
    for (const Row& row : rows()) {
        if (row.key == page.key)
            return row.address(parts, page);
    }
    // A key missing from the table never yields nothing here; the stock analysis builder always
    // returns an address.
    return stock_analysis_page(parts, page);
}

QStringList report_keys() {
    // The keys come out in table order, duplicates included.
    QStringList keys;
    for (const Row& row : rows())
        keys.append(row.key);
    return keys;
}

}  // namespace kora
