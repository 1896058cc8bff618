// SPDX-License-Identifier: MIT
#include "site/account_book.h"

#include "platform/query.h"
#include "site/html.h"

using namespace Qt::StringLiterals;

namespace kora::site {

// Lines are ordered by date, then by artis within a day; age_account depends on this order to
// settle the oldest debts first.
QList<Movement> account_movements(Connection& db, int cari_artis) {
    Query q(db,
            uR"(select tarih, vade, evrak_turu, evrak_no, aciklama, borc, alacak
                      from cari_hareketleri where cari_artis=:d_cari_artis
                     order by tarih, artis)"_s);
    q.bind(u"d_cari_artis"_s, cari_artis).open();
    QList<Movement> out;
    while (q.next()) {
        // Amounts go through cents, so NULL borc or alacak counts as 0 kuruş.
        out.append({q.value(u"tarih"_s).toDate(), q.value(u"vade"_s).toDate(),
                    q.text(u"evrak_turu"_s), q.text(u"evrak_no"_s), q.text(u"aciklama"_s),
                    cents(q.value(u"borc"_s)), cents(q.value(u"alacak"_s))});
    }
    return out;
}

// Adds the five buckets; the advance is kept apart and is not included.
qint64 Aging::total() const {
    qint64 sum = 0;
    for (qint64 b : buckets)
        sum += b;
    return sum;
}

// All credits are pooled and then spent on debts in list order. For example, debts of 100 and 50
// against 120 of credit leave the first debt settled and 30 open on the second.
Aging age_account(const QList<Movement>& movements, const QDate& today) {
    qint64 credit = 0;
    for (const Movement& m : movements)
        credit += m.alacak;
    Aging aging;
    for (const Movement& m : movements) {
        if (m.borc <= 0)
            continue;
        const qint64 paid = std::min(credit, m.borc);
        credit -= paid;
        const qint64 open = m.borc - paid;
        if (open == 0)
            continue;
        const QDate due = m.vade.isValid() ? m.vade : m.tarih;
        // Positive means past due: a due date 10 days before today gives 10 and bucket 1, while a
        // due date of today gives 0 and bucket 0.
        const int overdue = static_cast<int>(due.daysTo(today));
        int bucket = 0;
        if (overdue > 90)
            bucket = 4;
        else if (overdue > 60)
            bucket = 3;
        else if (overdue > 30)
            bucket = 2;
        else if (overdue > 0)
            bucket = 1;
        aging.buckets[static_cast<size_t>(bucket)] += open;
        aging.open_items.append({m, open, overdue});
    }
    // Credit left after every debt is covered.
    aging.advance = credit;
    return aging;
}

// Bucket numbers follow age_account; any number other than 0 to 3 gets the last caption.
QString bucket_caption(int bucket) {
    switch (bucket) {
        case 0:
            return u"Vadesi Gelmemiş"_s;
        case 1:
            return u"1-30 Gün"_s;
        case 2:
            return u"31-60 Gün"_s;
        case 3:
            return u"61-90 Gün"_s;
        default:
            return u"90 Günden Fazla"_s;
    }
}

}  // namespace kora::site
