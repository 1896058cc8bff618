// SPDX-License-Identifier: MIT
#include "app/shared_routines.h"

#include "platform/query.h"
#include "platform/sql_text.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

// Each character is tested on its own and dropped when it is one of the seven listed, so
// "AB-12/X*" comes back as "AB12X"; spaces, letters and every other character are kept in order.
QString strip_search_symbols(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'?':
            case u'+':
            case u'-':
            case u'_':
            case u'/':
            case u'*':
            case u'\\':
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Worked through with a column named k: clause "" and value " 5 " give "(k=" +
// quote_sql_value("5") + ")"; a clause already holding "(a='1')" gets " and " before that; a value
// that trims to nothing returns the clause untouched.
QString filter_clause(const QString& clause, const QString& value, const QString& column) {
    const QString trimmed = trim_text(value);
    if (trimmed.isEmpty())
        return clause;
    QString out = clause;
    if (!clause.isEmpty())
        out += u" and "_s;
    return out + u'(' + column + u'=' + quote_sql_value(trimmed) + u')';
}

QString flag_of(bool value) {
    return value ? u"E"_s : u"H"_s;
}

// A server reply with no row is turned into an empty string rather than a read from an empty
// result.
QString web_code(const QString& text, Connection& connection) {
    Query q(connection, u"select fn_web_cari_kod_sifrele(:d_deger) sonuc"_s);
    q.bind(u"d_deger"_s, text).open();
    return q.is_empty() ? QString() : q.text(u"sonuc"_s);
}

QString search_mode(const QString& text, const QString& field, Connection& connection) {
    Query q(connection, u"select fn_arama_modu(:d_aranacak_veri,:d_alan) sonuc"_s);
    q.bind(u"d_aranacak_veri"_s, text).bind(u"d_alan"_s, field).open();
    return q.is_empty() ? QString() : q.text(u"sonuc"_s);
}

// The source is trimmed before it is bound, but cari_artis goes in unchanged; 0 doubles as the
// answer for no matching row.
int trigger_id(const QString& source, int cari_artis, Connection& connection) {
    Query q(
        connection,
        u"select artis_no from trigger_artislar where(kaynak=:d_kaynak) and (cari_artis=:d_cari_artis)"_s);
    q.bind(u"d_kaynak"_s, trim_text(source)).bind(u"d_cari_artis"_s, cari_artis).open();
    return q.is_empty() ? 0 : q.integer(u"artis_no"_s);
}

// Only the first settings row is read.
QString basket_sending_switch(Connection& connection) {
    Query q(connection, u"select sepet_gonderme_aktifmi from ayarlar limit 1"_s);
    q.open();
    return q.is_empty() ? u"H"_s : q.text(u"sepet_gonderme_aktifmi"_s);
}

// The trimmed text is both the emptiness test and the value recorded. The statement runs with
// exec, not open, so no result is read back; the dealer, name and salesperson fields come from the
// given context, not from the form.
void search_log(const QString& text, int result_count, Connection& connection,
                const UserContext& context) {
    const QString search = trim_text(text);
    if (search.isEmpty())
        return;
    Query q(
        connection,
        u"call pr_arama_sonucu_kaydetme(:d_arama,:d_sayi,:d_cari_kodu,:d_pls,:d_cari_adi,:d_dis_plasiyer_kodu)"_s);
    q.bind(u"d_arama"_s, search)
        .bind(u"d_sayi"_s, result_count)
        .bind(u"d_cari_kodu"_s, context.cari_kodu)
        .bind(u"d_pls"_s, user_flag(context))
        .bind(u"d_cari_adi"_s, context.unvani)
        .bind(u"d_dis_plasiyer_kodu"_s, context.plasiyer_kodu)
        .exec();
}

}  // namespace kora
