// SPDX-License-Identifier: MIT
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "platform/remote_config.h"

using namespace Qt::StringLiterals;
using namespace kora;

namespace {

// Answers every request with one canned HTTP response; runs on the test's thread, served by
// the nested event loop of the blocking fetch.
class CannedHttp : public QObject {
public:
    // The server takes any free localhost port, and site() reads that port back, so each
    // CannedHttp gets its own address.
    explicit CannedHttp(QByteArray response) : m_response(std::move(response)) {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // A request line such as "GET /sirketler/kora/veri.xml HTTP/1.1" splits on blanks,
                // and element 1 is the path; value(1) gives an empty string if there is no second
                // piece.
                m_paths << QString::fromLatin1(s->readAll().split(' ').value(1));
                s->write(m_response);
                // The whole canned reply is written and the connection closed, which matches the
                // "Connection: close" header, so the client reads the body up to the end of the
                // stream.
                s->disconnectFromHost();
            });
        });
    }
    // The base URL is built from the port chosen in the constructor's listen().
    QUrl site() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())); }
    // Paths of all requests received, in arrival order; the field is public so tests can compare
    // it directly.
    QStringList m_paths;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

// Builds a complete HTTP/1.1 reply whose Content-Length comes from the body, e.g. a 16-byte body
// gives "Content-Length: 16".
QByteArray http(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The root's first child holds two item elements, and the root also has its own item with dis_ip
// NO; the tests show that only the first item under the first child is read.
const QByteArray sample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kora>\n  <sirket>\n    <baslik>x</baslik>\n"
    "    <item><dis_ip>AB12</dis_ip><ic_ip>CD34</ic_ip><islem_tipi>0</islem_tipi>"
    "<ip_yenilensinmi>H</ip_yenilensinmi><hat_giderse>1</hat_giderse></item>\n"
    "    <item><hat_giderse>0</hat_giderse></item>\n  </sirket>\n  "
    "<item><dis_ip>NO</dis_ip></item>\n"
    "</kora>\n";

}  // namespace

class TestRemoteConfig : public QObject {
    Q_OBJECT
private slots:
    void reads_along_the_fixed_path();
    void refuses_documents_off_the_path_data();
    void refuses_documents_off_the_path();
    void fetches_over_http();
    void http_error_carries_the_status_line();
};

// All four values come from the first item under the root's first child; the root's own item
// (dis_ip NO) and the second item (hat_giderse 0) are not used.
void TestRemoteConfig::reads_along_the_fixed_path() {
    const RemoteConfig c = parse_remote_config(sample);
    QCOMPARE(c.value(u"dis_ip"_s), u"AB12"_s);
    QCOMPARE(c.value(u"ic_ip"_s), u"CD34"_s);
    QCOMPARE(c.value(u"hat_giderse"_s), u"1"_s);  // the first "item" wins
    QCOMPARE(c.value(u"ip_yenilensinmi"_s), u"H"_s);
}

// Each row must make parse_remote_config throw RemoteConfigError: text that is not XML, an empty
// document, or an item reachable only by a path other than root, first child, item.
void TestRemoteConfig::refuses_documents_off_the_path_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("not xml") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("empty") << QByteArray();
    // The first child b is empty, so the item under the second child c does not count.
    QTest::newRow("item only under the second child")
        << QByteArray("<a><b/><c><item><dis_ip>X</dis_ip></item></c></a>");
    QTest::newRow("item directly under the root")
        << QByteArray("<a><item><dis_ip>X</dis_ip></item></a>");
}

void TestRemoteConfig::refuses_documents_off_the_path() {
    QFETCH(QByteArray, xml);
    QVERIFY_THROWS_EXCEPTION(RemoteConfigError, parse_remote_config(xml));
}

// The blocking fetch runs a nested event loop, which is what lets CannedHttp answer on this same
// thread; 3000 is handed to the source as given.
void TestRemoteConfig::fetches_over_http() {
    CannedHttp server(http("200 OK", sample));
    HttpRemoteConfigSource source(server.site(), 3000);
    QCOMPARE(source.fetch().value(u"dis_ip"_s), u"AB12"_s);
    // Exactly one request is made, for this fixed path under the site's base URL.
    QCOMPARE(server.m_paths, QStringList{u"/sirketler/kora/veri.xml"_s});
}

// On a non-200 reply the error text is the status line alone, without the body.
void TestRemoteConfig::http_error_carries_the_status_line() {
    CannedHttp server(http("404 Not Found", "<html>yok</html>"));
    HttpRemoteConfigSource source(server.site(), 3000);
    try {
        source.fetch();
        QFAIL("fetch should fail");
    } catch (const RemoteConfigError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), u"HTTP/1.1 404 Not Found"_s);
    }
}

QTEST_GUILESS_MAIN(TestRemoteConfig)
#include "tst_remote_config.moc"
