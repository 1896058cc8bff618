// SPDX-License-Identifier: MIT
#include "search/classic_search.h"

#include "app/user_context.h"
#include "platform/query.h"
#include "platform/sql_text.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Column names come only from this file's literals; every value goes through quote_sql_value.
QString equals(const QString& column, const QString& value) {
    return u" and ("_s + column + u'=' + quote_sql_value(value) + u')';
}

// 0 and any other value add no condition; 1 requires a picture, 2 its absence.
QString picture_filter(int filter) {
    if (filter == 1)
        return equals(u"resim_varmi"_s, u"E"_s);
    if (filter == 2)
        return equals(u"resim_varmi"_s, u"H"_s);
    return {};
}

// One LIKE per blank-separated part: "AB 12" gives two conditions; two blanks in a row give
// a part that is empty and matches every item, as the classic search always did.
QString code_parts(const QString& code) {
    QStringList conditions;
    for (const QString& part : code.split(u' ')) {
        // The percent signs wrap each part before quoting; e.g. "AB 12" gives (stok_kodu like
        // '%AB%') and (stok_kodu like '%12%').
        conditions.append(u"(stok_kodu like "_s + quote_sql_value(u'%' + part + u'%') + u')');
    }
    return u" and "_s + conditions.join(u" and "_s);
}

QString tail(const QString& where, bool campaigns) {
    // The campaign filter follows WHERE as a HAVING clause, and both plans that use this tail are
    // capped at 1000 rows.
    const QString having =
        campaigns ? u" having (kampanya_varmi='K') and (kora_fiyat>0)"_s : QString();
    return u" from tb_kart_memory_stok where "_s + where + having +
           u" order by siralama,stok_kodu limit 1000"_s;
}

}  // namespace

SearchPlan plan_search(const SearchCriteria& c, const QString& text, int group, bool pick,
                       const std::function<QString(const QString&)>& search_mode) {
    // Every criterion is trimmed first, so a value of blanks alone counts as empty in all the
    // checks below.
    const QString stok = trim_text(c.stok_kodu);
    const QString oem = trim_text(c.oem_no);
    const QString grup = trim_text(c.ana_urun_grubu);
    const QString tedarikci = trim_text(c.tdrk);
    const QString marka = trim_text(c.arac_marka);
    const QString model = trim_text(c.arac_model);
    const QString yil = trim_text(c.yil);
    const QString urun = trim_text(c.urun_adi);
    const QString box = trim_text(c.hizli_arama);

    SearchPlan plan;
    // Nothing entered at all: no search and no message. A year or a product name alone is
    // something entered, and too little to search on, so it gets the message below.
    if (stok.isEmpty() && oem.isEmpty() && tedarikci.isEmpty() && grup.isEmpty() &&
        marka.isEmpty() && model.isEmpty() && yil.isEmpty() && urun.isEmpty() && box.isEmpty() &&
        !c.kampanyalar && !c.yeni_urunler && c.resim_filtresi == 0) {
        return plan;
    }

    // A picked suggestion ignores all criteria: a group id wins over the product name, and with
    // neither the plan stays Nothing.
    if (pick) {
        QString where;
        if (group >= 0) {
            where = u"and grup_id="_s + QString::number(group);
        } else {
            if (trim_text(text).isEmpty())
                return plan;
            where = u"and urun_adi="_s + quote_sql_value(text);
        }
        plan.kind = SearchKind::Suggestion;
        plan.d_sorgu = u" from tb_kart_memory_stok where(1=1) "_s + where +
                       u" order by stok_kodu limit 1500"_s;
        plan.log_text = trim_text(text);
        return plan;
    }

    // Model, year, product name and the picture filter do not count here; e.g. a model alone, or a
    // one-character box, gives TooLittle, while a box of "AB" goes on to a Criteria search.
    if (stok.isEmpty() && oem.isEmpty() && marka.isEmpty() && tedarikci.isEmpty() &&
        grup.isEmpty() && !c.kampanyalar && !c.yeni_urunler && box.size() < 2) {
        plan.kind = SearchKind::TooLittle;
        return plan;
    }

    QString where = u"(aktif_pasif='A')"_s;
    // An OEM number overrides the other text criteria: only the new-item, picture and campaign
    // filters are combined with it.
    if (!oem.isEmpty()) {
        if (c.yeni_urunler)
            where += equals(u"yeni_urun"_s, u"E"_s);
        where += picture_filter(c.resim_filtresi);
        where +=
            u" and (grup_id in(select distinct grup_id from tb_kart_memory_stok_oem where (grup_id>0) and (fn_aramaya_hazirla(oem_no)=fn_aramaya_hazirla("_s +
            quote_sql_value(oem) + u"))))"_s;
        plan.kind = SearchKind::Oem;
        plan.d_sorgu = tail(where, c.kampanyalar);
        return plan;
    }

    // The box condition is whatever the server's search_mode returns for the routine's text, not
    // for the trimmed box, and it is appended as returned.
    if (!box.isEmpty())
        where += u" and "_s + search_mode(text);
    where += picture_filter(c.resim_filtresi);
    if (!stok.isEmpty())
        where += code_parts(stok);
    if (!tedarikci.isEmpty())
        where += equals(u"tedarikci"_s, tedarikci);
    if (!grup.isEmpty())
        where += equals(u"grubu"_s, grup);
    if (c.yeni_urunler)
        where += equals(u"yeni_urun"_s, u"E"_s);
    if (!marka.isEmpty())
        where += equals(u"arac_marka"_s, marka);
    if (!model.isEmpty())
        where += equals(u"arac_model"_s, model);
    if (!yil.isEmpty())
        where += equals(u"arac_yil"_s, yil);
    if (!urun.isEmpty())
        where += equals(u"urun_adi"_s, urun);
    plan.kind = SearchKind::Criteria;
    plan.d_sorgu = tail(where, c.kampanyalar);
    // The box is logged as typed, untrimmed, and only when it held something other than blanks.
    plan.log_text = box.isEmpty() ? QString() : c.hizli_arama;
    return plan;
}

void prepare_pricing_call(Query& q, const QString& d_sorgu, const UserContext& c) {
    q.set_sql(
        u"call pr_stok_sorgu_son(:d_baslangic,:d_sorgu,:d_ozel_kod5,:d_aktif_odeme,:d_cari_kodu,:d_miktar,:d_cari_kampanya,:d_cari_iskonto,:d_cari_id,:d_cari_bolge,:d_cari_mensei_id)"_s);
    // d_aktif_odeme is cut to its first 20 characters, and d_miktar is always 1.
    q.bind(u"d_baslangic"_s, QString::fromLatin1(search_start))
        .bind(u"d_sorgu"_s, d_sorgu)
        .bind(u"d_ozel_kod5"_s, c.ozel_kod5)
        .bind(u"d_aktif_odeme"_s, c.musteri_grup_kodu1.left(20))
        .bind(u"d_cari_kodu"_s, c.cari_kodu)
        .bind(u"d_miktar"_s, 1.0)
        .bind(u"d_cari_kampanya"_s, c.kampanya)
        .bind(u"d_cari_iskonto"_s, c.iskonto)
        .bind(u"d_cari_id"_s, c.paket_cari_id)
        .bind(u"d_cari_bolge"_s, c.cari_bolge_id)
        .bind(u"d_cari_mensei_id"_s, c.cari_mensei_id);
}

}  // namespace kora
