// SPDX-License-Identifier: MIT
// kora-site: the demo report web site. Prints "kora-site: listening on <port>" once it
// answers, and ends cleanly on SIGTERM or SIGINT.
#include <QDir>
#include <QGuiApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTextStream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/db_error.h"
#include "site/report_site.h"
#include "site/site_options.h"

using namespace Qt::StringLiterals;

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signal_pipe[1], &byte, 1);
}

int fail(const QString& message, int code) {
    QTextStream(stderr) << u"kora-site: "_s << message << u'\n';
    return code;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Pictures are drawn with Qt's painter, which needs a platform but never a screen; the
    // platform wants a private runtime folder, which a service may not have been given.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toLocal8Bit() + "/kora-site-" +
                                   QByteArray::number(static_cast<qulonglong>(::getuid()));
        if (::mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST)
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"kora-site"_s);

    kora::site::SiteOptions options;
    try {
        options = kora::site::parse_site_options(QGuiApplication::arguments());
    } catch (const kora::site::OptionsError& e) {
        return fail(QString::fromUtf8(e.what()), 2);
    }

    // A signal only writes a byte; the event loop reads it and quits, so the server and the
    // database connection close in the normal way.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0)
        return fail(u"sinyal kanalı açılamadı"_s, 1);
    QSocketNotifier notifier(signal_pipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(signal_pipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    kora::site::ReportSite site(options);
    try {
        site.open_database();
    } catch (const kora::DbError& e) {
        return fail(u"veritabanına bağlanılamadı: "_s + e.message(), 1);
    }
    const quint16 port = site.listen(QHostAddress::LocalHost, static_cast<quint16>(options.port));
    if (port == 0)
        return fail(u"port %1 dinlenemiyor"_s.arg(options.port), 3);

    std::printf("kora-site: listening on %u\n", static_cast<unsigned>(port));
    std::fflush(stdout);
    return QGuiApplication::exec();
}
