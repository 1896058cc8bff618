// SPDX-License-Identifier: MIT
#include "platform/kora_application.h"

#include <QTextStream>

namespace kora {

namespace {
// A function-local static, so the handler exists on first use. set_error_handler and handle share
// this one slot.
std::function<void(const std::exception&)>& error_handler() {
    static std::function<void(const std::exception&)> handler;
    return handler;
}
}  // namespace

KoraApplication::KoraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void KoraApplication::set_error_handler(std::function<void(const std::exception&)> handler) {
    error_handler() = std::move(handler);
}

// With no handler installed, the message is written to standard error instead.
void KoraApplication::handle(const std::exception& error) {
    if (error_handler()) {
        error_handler()(error);
    } else {
        QTextStream(stderr) << QString::fromLocal8Bit(error.what()) << Qt::endl;
    }
}

// Any exception thrown while an event is delivered stops here. false is returned so the event
// counts as not handled, and the event loop carries on.
bool KoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        handle(error);
    } catch (...) {
        // An exception that is not a std::exception becomes a runtime_error with a fixed text, so
        // the handler always gets a std::exception.
        handle(std::runtime_error("Bilinmeyen hata"));
    }
    return false;
}

}  // namespace kora
