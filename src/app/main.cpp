// SPDX-License-Identifier: MIT
// The program's entry: one copy per user, the data module, Turkish texts, then start-up.
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <QUrl>

#include "app/data.h"
#include "app/password_store.h"
#include "app/startup.h"
#include "app/update_wizard.h"
#include "app/user_context.h"
#include "platform/kora_application.h"
#include "platform/messages.h"
#include "platform/remote_config.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "platform/web_engine_view.h"
#include "search/search_page_hooks.h"
#include "shell/dialog_messages.h"
#include "shell/fiyat_ogrenme.h"

using namespace Qt::StringLiterals;
using namespace kora;

Q_LOGGING_CATEGORY(instance_log, "kora.instance")

int main(int argc, char** argv) {
    // Must be set before the application object is created, or the web engine cannot share its
    // OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // QtWebEngine needs it first
    KoraApplication app(argc, argv);
    QApplication::setApplicationName(u"Kora"_s);
    QApplication::setApplicationDisplayName(u"Kora"_s);

    // The path ends with '/', so file names are appended directly, as login does with "kora.ini".
    const QString program_dir = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    DialogMessages dialog_messages;
    // From here on, messages are shown as dialogs; the claim failure just below already relies on
    // this.
    set_messages(&dialog_messages);

    SingleInstance instance(u"Kora"_s);
    // Only the first copy goes on. A later copy signals the first and exits with 0, and a failed
    // claim shows its error code and exits with 1.
    switch (instance.claim()) {
        case SingleInstance::Claim::AnotherRuns:
            qCInfo(instance_log) << "another copy runs; it was asked to come to the front";
            return 0;
        case SingleInstance::Claim::Failed:
            messages().plain_box(
                u"Program tanım oluşturmasında hata : %1"_s.arg(instance.error_code()));
            return 1;
        case SingleInstance::Claim::First:
            break;
    }
    QObject::connect(&instance, &SingleInstance::activation_requested, &app, [] {
        qCInfo(instance_log) << "asked to come to the front";
        // The main window is preferred, then a modal dialog such as the login form before the main
        // window exists, then any active window.
        QWidget* window = main_window() ? main_window() : QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window)
            return;
        window->showNormal();
        window->raise();
        window->activateWindow();
    });

    Settings settings(program_dir);
    // Settings, context and remote_config are declared before data, which holds them by reference,
    // so they are destroyed after it; remote_config takes its address from settings.
    UserContext& context = user_context();
    HttpRemoteConfigSource remote_config(QUrl(settings.yapimci_sitesi()));
    Tdata data(settings, context, remote_config);
    // Errors that nothing else handled go to the data module; the lambda holds a reference to
    // data, which lives until main returns.
    KoraApplication::set_error_handler([&data](const std::exception& e) { data.handle_error(e); });

    QTranslator qt_texts;
    // Qt's own translations are used only when found; otherwise Qt's built-in dialog texts stay in
    // English.
    if (qt_texts.load(u"qtbase_tr"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_texts);

    WebEngineView::install();
    install_search_page();  // before the main window asks for its pages
    KeyringPasswordStore passwords;
    StartupEnvironment env;
    env.program_dir = program_dir;
    env.settings = &settings;
    env.context = &context;
    env.remote_config = &remote_config;
    env.passwords = &passwords;
    // start_program creates the main window when it needs it, not here.
    env.create_main_window = [] { return new Tfiyat_ogrenme; };
    env.run_update = [&settings, program_dir](QWidget* parent) {
        run_update_wizard(parent, settings, program_dir);
    };
    try {
        // If start_program returns false, the program ends with 0 without entering the event loop.
        if (!start_program(data, env))
            return 0;
    } catch (const std::exception& e) {
        // Errors of the start-up itself are not caught by it: show them and end.
        data.handle_error(e);
        return 1;
    }
    return QApplication::exec();
}
