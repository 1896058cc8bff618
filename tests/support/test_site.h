// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QProcess;

namespace kora::test {

// The report web site (kora-site) on a free port, reading `database` on the test server
// through the site's own account, with the server's web code secret. It runs from the
// constructor, which returns once the site answers, to the destructor. `maker_docs` is the
// folder of the maker's documents (veri.xml's addresses, guncelleme.inf); empty for none.
// Throws std::runtime_error when the site does not start.
class TestSite {
public:
    explicit TestSite(const QString& database, const QString& maker_docs = {});
    ~TestSite();
    TestSite(const TestSite&) = delete;
    TestSite& operator=(const TestSite&) = delete;

    // "http://127.0.0.1:<port>/"
    QUrl url() const;
    int port() const { return m_port; }

private:
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

}  // namespace kora::test
