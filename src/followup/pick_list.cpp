// SPDX-License-Identifier: MIT
#include "followup/pick_list.h"

#include "followup/report_address.h"
#include "followup/report_source.h"

using namespace Qt::StringLiterals;

namespace kora {

// Function-local static, built on the first call: every caller gets the same string, and a value
// stays until some caller writes it again.
QString& picked_value() {
    static QString value;
    return value;
}

// Only a key made of spaces counts as blank, so "  " gives "tumu". Any other key is upper-cased as
// it stands, untrimmed, so " a" gives " A".
QString first_list_key(const QString& start_key) {
    if (start_key.trimmed().isEmpty())
        return u"tumu"_s;
    return start_key.toUpper();
}

std::optional<QString> list_key_of(const QString& typed) {
    // Only a single UTF-16 unit can select a letter. An empty text, "ab" or a character stored as
    // a surrogate pair all select nothing.
    if (typed.size() != 1)
        return std::nullopt;
    const char16_t c = typed.front().unicode();
    // Lower case maps by its offset from 'a': 'c' is 2 past 'a', so it gives 'A' + 2, "C".
    if (c >= u'a' && c <= u'z')
        return QString(QChar(c - u'a' + u'A'));
    if (c >= u'A' && c <= u'Z')
        return typed;
    return std::nullopt;
}

// Each kind joins the base address, a page name and percent-encoded values. The plain lists use
// the context's dealer code and make no server request; each wc() call of the dependent lists asks
// the source once.
std::optional<QString> list_address(const PickList& list, const QString& key,
                                    const UserContext& context, ReportSource& source) {
    const QString& B = context.web_base_url;
    const QString W = address_value(context.web_cari_kodu);
    const QString K = address_value(key);
    const auto wc = [&source](const QString& text) { return address_value(source.web_code(text)); };

    if (list.kind == u"Tedarikci")
        return B + u"tedarikci_listesi.aspx?kod="_s + W + u"&key="_s + K;
    if (list.kind == u"Ana Urun Grubu")
        return B + u"ana_urun_grup_listesi.aspx?kod="_s + W + u"&key="_s + K;
    if (list.kind == u"Arac")
        return B + u"arac_listesi.aspx?kod="_s + W + u"&key="_s + K;
    if (list.kind == u"Alt Urun Grubu1")
        return B + u"alt_urun_grup_listesi_a.aspx?grubu="_s + wc(list.arg1) + u"&key="_s + K;
    if (list.kind == u"Alt Urun Grubu2") {
        // The group's code is taken before the expression, so the two server requests run in a
        // fixed order; the operand order inside one chain of + is unspecified.
        const QString grubu = wc(list.arg1);
        return B + u"alt_urun_grup_listesi_b.aspx?grubu="_s + grubu + u"&ozel1="_s + wc(list.arg2) +
               u"&key="_s + K;
    }
    if (list.kind == u"Model")
        return B + u"arac_model_istesi.aspx?marka="_s + wc(list.arg1) + u"&key="_s + K;
    return std::nullopt;
}

QString hidden1_script() {
    // By id first, as the pages declare it; by name for pages that only name the field.
    return u"(function () {"
           u" try {"
           u"  var f = window.frames[0];"
           u"  if (!f || !f.document) return null;"
           u"  var e = f.document.getElementById('Hidden1') ||"
           u"          f.document.getElementsByName('Hidden1')[0];"
           u"  return e ? String(e.value) : null;"
           u" } catch (x) { return null; }"
           u"})()"_s;
}

std::optional<QString> picked_item(const QVariant& hidden1) {
    // The script answers null when the frame or field is missing, and that arrives as a non-string
    // variant; any answer that is not a string counts as nothing picked.
    if (hidden1.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString value = hidden1.toString();
    if (value.isEmpty() || value == u"bos")
        return std::nullopt;
    return value;
}

}  // namespace kora
