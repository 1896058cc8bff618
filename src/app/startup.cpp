// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include <QApplication>

#include "app/data.h"
#include "app/login.h"
#include "app/sifre_girisi.h"
#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/query.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/text.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {
// A function-local static, so it is made on first use; QPointer turns null by itself once the
// window is destroyed.
QPointer<QWidget>& main_window_ref() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

QWidget* main_window() {
    return main_window_ref().data();
}

Tgiris::Tgiris(const std::function<QWidget*()>& create_main_window, QObject* parent)
    : QObject(parent) {
    QWidget* window = create_main_window();
    main_window_ref() = window;
    // Closing the window deletes it, and the queued quit then ends the loop after control is back
    // in the event loop.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    window->show();
}

namespace {

// Step 7: an empty address is fetched once from the maker's document and kept in the file.
void ensure_server_address(StartupEnvironment& env) {
    // The settings value always wins; the remote document is fetched only when it is empty. A
    // missing key, a failing fetch or a failing sync all end in the same single message. After a
    // failed sync the fetched address is still used for this run.
    UserContext& c = *env.context;
    c.server_address = env.settings->iw();
    if (!c.server_address.isEmpty())
        return;
    try {
        const RemoteConfig config = env.remote_config->fetch();
        if (!config.contains(u"dis_ip"_s))
            throw RemoteConfigError("dis_ip yok");
        c.server_address = config.value(u"dis_ip"_s);
        env.settings->set_iw(c.server_address);
        if (!env.settings->sync())
            throw RemoteConfigError("ayarlar.ini yazılamadı");
    } catch (const std::exception&) {
        messages().information(u"Bağlantı Dosyası Yenilenemedi !"_s);
    }
}

// Step 10: the opening settings; false when the server says the system is closed.
bool read_opening_settings(Tdata& data, UserContext& c) {
    // The procedure's columns are read by name; the notice is shown only when it has text after
    // trimming.
    Query q(data.MyConnection1, u"call pr_ayarlar_acilis"_s);
    q.open();
    c.odeme_tipi1 = q.text(u"odeme_tipi1"_s);
    const QString notice = q.text(u"program_acilis_mesaji"_s);
    if (!trim_text(notice).isEmpty())
        messages().information(notice);
    q.value(u"haberler_sayfasi"_s);  // part of the contract, not used
    if (q.text(u"sistem_girisi_durduruldumu"_s) == u"E"_s) {
        messages().information(q.text(u"sistem_durdurma_mesaji"_s));
        // Disconnected before returning false, so the program does not end with an open
        // connection.
        data.MyConnection1.disconnect();
        return false;
    }
    return true;
}

}  // namespace

// The controller and the form live in an inner scope, so both are destroyed before the opening
// settings are read. login_shown is queued, so it runs only once exec has started its loop and the
// form is up.
bool start_program(Tdata& data, StartupEnvironment& env) {
    env.context->program_dir = env.program_dir;
    env.context->terminal_no = env.settings->terminal_no();
    ensure_server_address(env);
    {
        LoginController controller(data, *env.settings, *env.context, *env.remote_config,
                                   env.program_dir);
        Tsifre_girisi login(controller, *env.settings, *env.context, *env.passwords);
        login.set_update_runner(env.run_update);
        if (env.login_shown) {
            QMetaObject::invokeMethod(
                &login, [&] { env.login_shown(&login); }, Qt::QueuedConnection);
        }
        login.exec();
    }
    if (!env.context->login_ok)
        return false;
    if (!read_opening_settings(data, *env.context))
        return false;
    // Owned by the application object; main_window() is set only from here on.
    new Tgiris(env.create_main_window, qApp);
    return true;
}

}  // namespace kora
