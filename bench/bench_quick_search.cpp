// SPDX-License-Identifier: MIT
// The quick-search condition on the full-size catalogue: the condition fn_arama_modu builds
// (answered from the token index) against the plain "(tex_text like '%word%')" per word that
// it stands for, for texts a dealer types. Both sides must return the same products; the
// times are medians over repetitions, taken alternately so that drift hits both alike.
//
// The catalogue of 1,000,000 products lives in the benchmark's own database and is kept
// there: it is loaded only when the database is missing or smaller.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "platform/connection.h"
#include "platform/query.h"
#include "platform/sql_text.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using kora::test::TestServer;

namespace {

constexpr int catalogue_size = 1000000;
constexpr int repetitions = 5;

// As the client sends them: upper case, Turkish letters folded to ASCII.
const QStringList texts{
    u"FREN BALATASI CLIO"_s, u"AMORTISOR EGEA"_s,    u"YAG FILTRESI"_s, u"TRIGER SETI GOLF"_s,
    u"SACHS DEBRIYAJ"_s,     u"ROTIL SAG COROLLA"_s, u"KATALITIK"_s,    u"RADYATOR"_s,
    u"BSH00123"_s,           u"0045678"_s,
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString like_condition(const QString& text) {
    QStringList parts;
    for (const QString& word : text.trimmed().split(u' ', Qt::SkipEmptyParts))
        parts << u"(tex_text like "_s + kora::quote_sql_value(u"%"_s + word + u"%"_s) + u")"_s;
    return parts.join(u" and "_s);
}

std::vector<int> products(kora::Connection& c, const QString& condition, double& us) {
    QElapsedTimer t;
    t.start();
    kora::Query q(c, u"select artis from tb_kart_memory_stok where "_s + condition);
    q.open();
    std::vector<int> out;
    out.reserve(static_cast<size_t>(q.row_count()));
    while (q.next())
        out.push_back(q.integer(u"artis"_s));
    us = static_cast<double>(t.nsecsElapsed()) / 1000.0;
    std::sort(out.begin(), out.end());
    return out;
}

int catalogue_rows(const QString& db) {
    try {
        auto admin = TestServer::admin(db, u"katalog_sayim"_s);
        kora::Query q(*admin, u"select count(*) n from tb_kart_memory_stok"_s);
        q.open();
        return q.integer(u"n"_s);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString db = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"kora_bench"_s;
    QTextStream out(stdout);

    if (catalogue_rows(db) < catalogue_size) {
        out << u"loading %1 products into %2 (once; later runs reuse it)\n"_s.arg(catalogue_size)
                   .arg(db);
        out.flush();
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(KORA_SERVER_SCRIPT_PATH),
                {u"load"_s, TestServer::state_dir(), db, QString::number(catalogue_size)});
        if (!p.waitForFinished(3600 * 1000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            qFatal("loading the catalogue failed");
        out << u"  loaded in %1 s\n"_s.arg(static_cast<double>(t.elapsed()) / 1000.0, 0, 'f', 1);
    }

    const int rows = catalogue_rows(db);
    auto c = TestServer::admin(db, u"hizli_arama"_s);
    std::vector<double> indexed_medians, like_medians;
    out << u"quick-search condition on %1 products, median of %2 runs each\n"_s.arg(rows).arg(
        repetitions);
    // The indexed side pays for asking fn_arama_modu for the condition, as the client does.
    auto condition = [&c](const QString& text, double& us) {
        QElapsedTimer t;
        t.start();
        kora::Query f(*c, u"select fn_arama_modu(:d_aranacak_veri,:d_alan) sonuc"_s);
        f.bind(u"d_aranacak_veri"_s, text).bind(u"d_alan"_s, u"tex_text"_s).open();
        us = static_cast<double>(t.nsecsElapsed()) / 1000.0;
        return f.text(u"sonuc"_s);
    };
    for (const QString& text : texts) {
        const QString like = like_condition(text);
        double us = 0, asking = 0;
        const std::vector<int> expected = products(*c, like, us);  // warms the cache as well
        if (products(*c, condition(text, asking), us) != expected)
            qFatal("different products for \"%s\"", qPrintable(text));

        std::vector<double> indexed_us, like_us;
        for (int i = 0; i < repetitions; ++i) {
            const QString indexed_condition = condition(text, asking);
            products(*c, indexed_condition, us);
            indexed_us.push_back(asking + us);
            products(*c, like, us);
            like_us.push_back(us);
        }
        indexed_medians.push_back(median(indexed_us));
        like_medians.push_back(median(like_us));
        out << u"  %1 %2 products: index %3 us, LIKE %4 us\n"_s.arg(text, -20)
                   .arg(expected.size(), 7)
                   .arg(indexed_medians.back(), 10, 'f', 0)
                   .arg(like_medians.back(), 10, 'f', 0);
        out.flush();
    }

    double indexed = 0, like = 0;
    for (size_t i = 0; i < indexed_medians.size(); ++i) {
        indexed += indexed_medians[i];
        like += like_medians[i];
    }
    indexed /= static_cast<double>(indexed_medians.size());
    like /= static_cast<double>(like_medians.size());
    out << u"bench quick_search: ratio %1 (%2 us / %3 us)\n"_s.arg(indexed / like, 0, 'f', 3)
               .arg(indexed, 0, 'f', 1)
               .arg(like, 0, 'f', 1);
    return 0;
}
