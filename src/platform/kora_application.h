// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace kora {

// The application object. Event handlers do not catch database or other errors themselves:
// whatever escapes a handler ends in notify() and goes to the process-wide error handler,
// and the user is back in the window where the operation started.
class KoraApplication : public QApplication {
    Q_OBJECT
public:
    KoraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Called with the escaped error; set by the data module.
    static void set_error_handler(std::function<void(const std::exception&)> handler);
    static void handle(const std::exception& error);
};

}  // namespace kora
