// SPDX-License-Identifier: MIT
#include "shell/special_order.h"

#include "app/shared_routines.h"
#include "app/user_context.h"
#include "platform/query.h"
#include "shell/offer_notice.h"

using namespace Qt::StringLiterals;

namespace kora {

// Worked example: ozel_fiyat 12.5, miktar 4 and kdv_orani 18 give tutar 50, kdv 50 × 18 / 100 = 9
// and yekun 59. kdv_orani is a percentage, not a fraction. A zero miktar makes all three amounts
// 0, and no rounding is applied here.
SpecialOrderAmounts special_order_amounts(double ozel_fiyat, int miktar, double kdv_orani) {
    SpecialOrderAmounts a;
    a.tutar = ozel_fiyat * miktar;
    a.kdv = a.tutar * kdv_orani / 100;
    a.yekun = a.tutar + a.kdv;
    return a;
}

// Twenty-seven columns, each with a :d_ placeholder of the same name. send_special_order binds
// every one of them by name, so a column added here needs a matching bind there.
QString special_order_insert_sql() {
    return u"insert into siparis(plasiyermi_gonderdi,odeme_aciklamasi,giris_plasiyer_kodu,cari_ozel_kod5,odeme_tipi,cari_artis,cari_kodu,unvani,aciklama,tarih,tutar,iskonto,kdv,ara_toplam,yekun,dis_plasiyer_kodu,dis_plasiyer_adi,dis_plasiyer_artis,ic_plasiyer_kodu,ic_plasiyer_adi,ic_plasiyer_artis,ozel_siparismi,ozel_siparis_kodu,ozel_siparis_stok_kodu,ozel_siparis_fiyati,ozel_siparis_miktari,ozel_siparis_urun_adi)values(:d_plasiyermi_gonderdi,:d_odeme_aciklamasi,:d_giris_plasiyer_kodu,:d_cari_ozel_kod5,:d_odeme_tipi,:d_cari_artis,:d_cari_kodu,:d_unvani,:d_aciklama,:d_tarih,:d_tutar,:d_iskonto,:d_kdv,:d_ara_toplam,:d_yekun,:d_dis_plasiyer_kodu,:d_dis_plasiyer_adi,:d_dis_plasiyer_artis,:d_ic_plasiyer_kodu,:d_ic_plasiyer_adi,:d_ic_plasiyer_artis,:d_ozel_siparismi,:d_ozel_siparis_kodu,:d_ozel_siparis_stok_kodu,:d_ozel_siparis_fiyati,:d_ozel_siparis_miktari,:d_ozel_siparis_urun_adi)"_s;
}

int send_special_order(Connection& connection, const UserContext& context,
                       const OfferNotice& notice, int miktar, const QDateTime& tarih) {
    // The notice's kdv field is the VAT rate and goes in as kdv_orani, so amounts.kdv holds the
    // amount, e.g. 9 for a tutar of 50 at 18.
    const SpecialOrderAmounts amounts =
        special_order_amounts(notice.ozel_fiyat, miktar, notice.kdv);
    Query q(connection, special_order_insert_sql());
    // No discount is applied: iskonto is 0 and ara_toplam repeats tutar, so yekun = ara_toplam +
    // kdv holds for the stored row. ozel_siparismi is "E", and aciklama carries the notice code
    // after a fixed prefix, tying the order to its notice.
    q.bind(u"d_plasiyermi_gonderdi"_s, user_flag(context))
        .bind(u"d_odeme_aciklamasi"_s, context.odeme_tipi1)
        .bind(u"d_giris_plasiyer_kodu"_s, context.giris_kodu)
        .bind(u"d_cari_ozel_kod5"_s, context.ozel_kod5)
        .bind(u"d_odeme_tipi"_s, context.odeme_tipi1)
        .bind(u"d_cari_artis"_s, context.cari_artis)
        .bind(u"d_cari_kodu"_s, context.cari_kodu)
        .bind(u"d_unvani"_s, context.unvani)
        .bind(u"d_aciklama"_s, QString(u"Özel Sipariş>Mesaj Kodu:"_s + notice.kodu))
        .bind(u"d_tarih"_s, tarih)
        .bind(u"d_tutar"_s, amounts.tutar)
        .bind(u"d_iskonto"_s, 0)
        .bind(u"d_kdv"_s, amounts.kdv)
        .bind(u"d_ara_toplam"_s, amounts.tutar)
        .bind(u"d_yekun"_s, amounts.yekun)
        .bind(u"d_dis_plasiyer_kodu"_s, context.plasiyer_kodu)
        .bind(u"d_dis_plasiyer_adi"_s, context.dis_plasiyer_adi)
        .bind(u"d_dis_plasiyer_artis"_s, context.dis_plasiyer_artis)
        .bind(u"d_ic_plasiyer_kodu"_s, context.ic_plasiyer_kodu)
        .bind(u"d_ic_plasiyer_adi"_s, context.ic_plasiyer_adi)
        .bind(u"d_ic_plasiyer_artis"_s, context.ic_plasiyer_artis)
        .bind(u"d_ozel_siparismi"_s, u"E"_s)
        .bind(u"d_ozel_siparis_kodu"_s, notice.kodu)
        .bind(u"d_ozel_siparis_stok_kodu"_s, notice.d_stok_kodu)
        .bind(u"d_ozel_siparis_fiyati"_s, notice.ozel_fiyat)
        .bind(u"d_ozel_siparis_miktari"_s, miktar)
        .bind(u"d_ozel_siparis_urun_adi"_s, notice.d_urun_adi)
        .exec();
    // Reached only after exec returns; if exec throws, trigger_id is never called and the
    // exception leaves this function. The lookup is keyed by the "Siparis" name and the dealer's
    // cari_artis.
    return trigger_id(u"Siparis"_s, context.cari_artis, connection);
}

// Example: 1234 gives "1234 Nolu Sipariş Gönderildi !"; the number is plain decimal text, 0
// included.
QString order_sent_text(int order_number) {
    return QString::number(order_number) + u" Nolu Sipariş Gönderildi !"_s;
}

}  // namespace kora
