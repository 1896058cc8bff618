// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kora {
class Connection;
}

namespace kora::site {

// One line of a dealer's account, amounts in kuruş.
struct Movement {
    QDate tarih;
    QDate vade;  // invalid when the line has no due date
    QString evrak_turu;
    QString evrak_no;
    QString aciklama;
    qint64 borc = 0;
    qint64 alacak = 0;
};

// The dealer's account lines in date order.
QList<Movement> account_movements(Connection& db, int cari_artis);

// What the dealer still owes, by how long it is overdue. Payments settle the oldest debts
// first, whatever the payment says it is for; a debt is due at its due date, or at its date
// when it has none.
struct Aging {
    static constexpr int bucket_count = 5;
    // not yet due, 1-30, 31-60, 61-90, over 90 days overdue
    std::array<qint64, bucket_count> buckets{};
    qint64 advance = 0;  // paid beyond every debt
    struct Open {
        Movement movement;
        qint64 open = 0;
        int days_overdue = 0;  // negative: days until due
    };
    QList<Open> open_items;
    qint64 total() const;
};

Aging age_account(const QList<Movement>& movements, const QDate& today);
QString bucket_caption(int bucket);

}  // namespace kora::site
