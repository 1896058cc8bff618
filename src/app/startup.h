// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace kora {

class PasswordStore;
class RemoteConfigSource;
class Settings;
class Tdata;
struct UserContext;

// What the start-up needs from the program around it; tests pass their own.
struct StartupEnvironment {
    QString program_dir;  // ends with a path separator
    Settings* settings = nullptr;
    UserContext* context = nullptr;
    RemoteConfigSource* remote_config = nullptr;
    PasswordStore* passwords = nullptr;
    std::function<QWidget*()> create_main_window;
    std::function<void(QWidget*)> run_update;
    // Called with the login form once it exists (tests drive it; the program does nothing).
    std::function<void(QDialog*)> login_shown;
};

// The start-up after the single-copy check, the data module and the Turkish texts: the
// server address (fetched when the settings have none), the login, the opening settings and
// the system stop, then the entry form with the main window. True when the main window is
// up and the message loop should run; false when the program ends.
bool start_program(Tdata& data, StartupEnvironment& env);

// The entry form: never visible; it creates the main window, keeps it in main_window() and
// shows it, and ends the message loop when the main window is gone.
class Tgiris final : public QObject {
    Q_OBJECT
public:
    explicit Tgiris(const std::function<QWidget*()>& create_main_window, QObject* parent = nullptr);
};

// The process-wide main window reference (null before it exists and after it is gone).
QWidget* main_window();

}  // namespace kora
