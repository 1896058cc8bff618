// SPDX-License-Identifier: MIT
// Cost of the connection layer: a CALL returning 100 rows, through Query, against the same
// statement through the client library directly, on one connection each, in the same run.
// Samples alternate in blocks so that drift of the machine hits both sides alike. Both sides
// do the same work with the rows: every field becomes a QString, as a window needs it.
#include <mysql.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "platform/connection.h"
#include "platform/query.h"
#include "support/test_server.h"

using namespace Qt::StringLiterals;
using kora::test::TestServer;

namespace {

// Both sides fetch this many rows per call, and each checks its row count against it, so the
// literal 100 in raw_call's statement must be changed together with this constant.
constexpr int rows_per_call = 100;
// With 20 blocks of 100 samples, each side gets 2000 timings; within a block the layer takes its
// 100 samples first, then the raw side takes its 100.
constexpr int blocks = 20;
constexpr int samples_per_block = 100;

// Takes the samples by value so sorting leaves the caller's vector as it was; for an even count
// such as 2000 it returns the upper middle element, index 1000, without averaging the two middle
// values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Reads every field, as a consumer of the rows would.
size_t layer_call(kora::Connection& c) {
    // The row count goes in as a bound parameter here, while raw_call writes it into the statement
    // text.
    kora::Query q(c, u"call pr_bench_satirlar(:d_adet)"_s);
    q.bind(u"d_adet"_s, rows_per_call).open();
    size_t touched = 0;
    // The column count is read once, so the per-row work is just turning each field into text,
    // which matches raw_call's per-field QString.
    const int columns = static_cast<int>(q.field_names().size());
    while (q.next()) {
        for (int i = 0; i < columns; ++i)
            touched += static_cast<size_t>(q.text(i).size());
    }
    // This check runs after all rows are read, so a short result stops the run instead of being
    // timed as a fast call.
    if (q.row_count() != rows_per_call)
        qFatal("layer: wrong row count");
    // The summed field lengths are added to the sink in main, so the conversions produce a value
    // that is printed.
    return touched;
}

size_t raw_call(MYSQL* m) {
    // Static, so the statement text is built once and not on every sample.
    static const std::string sql = "call pr_bench_satirlar(100)";
    if (mysql_real_query(m, sql.data(), sql.size()) != 0)
        qFatal("raw: %s", mysql_error(m));
    size_t touched = 0;
    int rows = 0;
    // The whole first result set is pulled to the client before any row is read, so the timing
    // covers the transfer.
    MYSQL_RES* res = mysql_store_result(m);
    const unsigned columns = mysql_num_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The explicit lengths let fromUtf8 take each field by its byte count instead of scanning
        // for a terminator.
        const unsigned long* lengths = mysql_fetch_lengths(res);
        for (unsigned i = 0; i < columns; ++i) {
            // A NULL field becomes a null QString of size 0, so it adds nothing to the count.
            const QString value =
                row[i] ? QString::fromUtf8(row[i], static_cast<qsizetype>(lengths[i])) : QString();
            touched += static_cast<size_t>(value.size());
        }
        ++rows;
    }
    mysql_free_result(res);
    // A CALL sends a status result after its rows. Draining every remaining result keeps the
    // connection usable; otherwise the next query fails as out of sync.
    while (mysql_next_result(m) == 0) {
        if (MYSQL_RES* more = mysql_store_result(m))
            mysql_free_result(more);
    }
    if (rows != rows_per_call)
        qFatal("raw: wrong row count");
    return touched;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The first argument names the database; without one, kora_bench is used.
    const QString db = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"kora_bench"_s;
    // Only the admin connection creates and drops the procedure; both measured connections use the
    // dealer settings below.
    auto admin = TestServer::admin(db);
    // The procedure is dropped first, so one left behind by an aborted run does not make the
    // CREATE fail.
    kora::Query(*admin, u"DROP PROCEDURE IF EXISTS pr_bench_satirlar"_s).exec();
    // The rows come from the one-to-thousand sequence table, filtered by d_adet, so any count up
    // to 1000 works; the Turkish letters in stok_adi make the UTF-8 decoding do real work.
    kora::Query(
        *admin,
        u"CREATE PROCEDURE pr_bench_satirlar(IN d_adet INT) "
        u"SELECT seq AS artis, CONCAT('STK-', LPAD(seq, 6, '0')) AS stok_kodu, "
        u"CONCAT('FREN BALATASI ÖN ŞİŞLİ ', seq) AS stok_adi, seq * 12.5 AS fiyat, "
        u"'E' AS kampanya_varmi, seq % 7 AS stok_durumu FROM seq_1_to_1000 WHERE seq <= d_adet"_s)
        .exec();
    kora::Query(*admin, u"GRANT EXECUTE ON PROCEDURE pr_bench_satirlar TO kora_bayi"_s).exec();

    // Both connections are built from these settings, so user, password, database and port are the
    // same on each side.
    const kora::ConnectionSettings s = TestServer::user_settings(u"B0001"_s, db);
    kora::Connection layer;
    layer.settings() = s;
    layer.connect();

    // The raw connection is set up by hand with 10-second timeouts and utf8mb4, so its text
    // arrives as UTF-8 for fromUtf8.
    MYSQL* raw = mysql_init(nullptr);
    unsigned timeout = 10;
    mysql_optionsv(raw, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_optionsv(raw, MYSQL_OPT_READ_TIMEOUT, &timeout);
    mysql_optionsv(raw, MYSQL_OPT_WRITE_TIMEOUT, &timeout);
    mysql_optionsv(raw, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // CLIENT_MULTI_RESULTS is needed for a CALL to return result sets; CLIENT_COMPRESS turns on
    // the compression that the report line states.
    if (!mysql_real_connect(raw, "127.0.0.1", s.user.toUtf8().constData(),
                            s.password.toUtf8().constData(), db.toUtf8().constData(),
                            static_cast<unsigned>(s.port), nullptr,
                            CLIENT_COMPRESS | CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS)) {
        qFatal("raw connect: %s", mysql_error(raw));
    }

    size_t sink = 0;
    // 200 untimed rounds on each side settle the server's caches and both connections before any
    // sample is taken.
    for (int i = 0; i < 200; ++i)
        sink += layer_call(layer) + raw_call(raw);  // warm up

    std::vector<double> layer_us, raw_us;
    QElapsedTimer t;
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < samples_per_block; ++i) {
            // The timer restarts for every sample, so each timing covers one whole call, including
            // reading and converting its rows.
            t.start();
            sink += layer_call(layer);
            layer_us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
        }
        for (int i = 0; i < samples_per_block; ++i) {
            t.start();
            sink += raw_call(raw);
            raw_us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
        }
    }
    // The raw connection is closed before the procedure is dropped.
    mysql_close(raw);
    kora::Query(*admin, u"DROP PROCEDURE pr_bench_satirlar"_s).exec();

    // A ratio above 1 means the layer is slower; for example, a median of 550 us against 500 us
    // prints 1.100.
    const double l = median(layer_us);
    const double r = median(raw_us);
    QTextStream out(stdout);
    out << u"CALL returning %1 rows, %2 samples each side, compression on (checksum %3)\n"_s
               .arg(rows_per_call)
               .arg(layer_us.size())
               .arg(sink % 1000);
    out << u"  raw client library : median %1 us\n"_s.arg(r, 0, 'f', 1);
    out << u"  connection layer   : median %1 us\n"_s.arg(l, 0, 'f', 1);
    out << u"bench call_roundtrip: ratio %1 (%2 us / %3 us)\n"_s.arg(l / r, 0, 'f', 3)
               .arg(l, 0, 'f', 1)
               .arg(r, 0, 'f', 1);
    return 0;
}
