// SPDX-License-Identifier: MIT
// The client's whole catalogue search for a 1000-row result (plan the query text, run the
// pricing call through the connection layer, hand the rows to the grid's model) against the
// bare client-library round trip of the same CALL, in the same run. Samples alternate so that
// the server's own work, the bulk of both sides, is shared alike.
#include <mysql.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "app/user_context.h"
#include "platform/connection.h"
#include "platform/query.h"
#include "search/classic_search.h"
#include "search/result_columns.h"
#include "search/search_result_model.h"
#include "search/search_runner.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using kora::test::TestServer;

namespace {

constexpr int rounds = 12;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int raw_call(MYSQL* m, const QByteArray& sql) {
    if (mysql_real_query(m, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
        qFatal("raw: %s", mysql_error(m));
    int rows = 0;
    MYSQL_RES* res = mysql_store_result(m);
    while (mysql_fetch_row(res))
        ++rows;
    mysql_free_result(res);
    while (mysql_next_result(m) == 0) {
        if (MYSQL_RES* more = mysql_store_result(m))
            mysql_free_result(more);
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString db = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"kora_bench"_s;
    const kora::ConnectionSettings s = TestServer::user_settings(u"B0001"_s, db);
    kora::Connection connection;
    connection.settings() = s;
    connection.connect();

    kora::UserContext context;
    {
        kora::Query q(connection, u"call pr_cari_ac(1)"_s);
        q.open();
        context.cari_artis = q.integer(u"artis"_s);
        context.cari_kodu = q.text(u"cari_kodu"_s);
        context.unvani = q.text(u"unvani"_s);
    }
    kora::SearchCriteria criteria;
    criteria.tdrk = u"BOSCH"_s;
    kora::SearchResultModel model(kora::result_grid_columns());
    kora::SearchRunner runner(connection, context, model, {});

    // The raw side sends exactly the statement the client sends.
    const kora::SearchPlan plan = kora::plan_search(criteria, {}, -1, false, {});
    kora::Query probe(connection);
    kora::prepare_pricing_call(probe, plan.d_sorgu, context);
    const QByteArray sql = probe.expanded_sql().toUtf8();

    MYSQL* raw = mysql_init(nullptr);
    unsigned timeout = 120;
    mysql_optionsv(raw, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_optionsv(raw, MYSQL_OPT_READ_TIMEOUT, &timeout);
    mysql_optionsv(raw, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(raw, "127.0.0.1", s.user.toUtf8().constData(),
                            s.password.toUtf8().constData(), db.toUtf8().constData(),
                            static_cast<unsigned>(s.port), nullptr,
                            CLIENT_COMPRESS | CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS)) {
        qFatal("raw connect: %s", mysql_error(raw));
    }

    runner.run(criteria, {}, -1, false);  // warm the server's caches for both sides
    const int raw_rows = raw_call(raw, sql);
    std::vector<double> client_us, raw_us;
    QElapsedTimer t;
    for (int i = 0; i < rounds; ++i) {
        t.start();
        runner.run(criteria, {}, -1, false);
        client_us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
        t.start();
        raw_call(raw, sql);
        raw_us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
    }
    mysql_close(raw);
    if (model.rowCount() != raw_rows)
        qFatal("the two sides saw different rows");

    const double c = median(client_us);
    const double r = median(raw_us);
    QTextStream out(stdout);
    out << u"search for supplier BOSCH: %1 priced rows, %2 rounds each side\n"_s.arg(raw_rows).arg(
        rounds);
    out << u"  raw client library : median %1 us\n"_s.arg(r, 0, 'f', 0);
    out << u"  client search      : median %1 us\n"_s.arg(c, 0, 'f', 0);
    out << u"bench search: ratio %1 (%2 us / %3 us)\n"_s.arg(c / r, 0, 'f', 3)
               .arg(c, 0, 'f', 0)
               .arg(r, 0, 'f', 0);
    return 0;
}
