// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "app/version.h"

namespace kora {

class Tdata;
class Settings;
class RemoteConfigSource;
struct UserContext;

// What the login form does after an attempt.
enum class LoginOutcome {
    PasswordMissing,  // balloon on the password field, the form stays open
    CodeMissing,      // message shown, focus to the code field, the form stays open
    Maintenance,      // the server is under maintenance: close without a login
    UpdateRequired,   // other database version: run the update wizard, then close
    Finished,         // every other path: close; login_ok tells whether it succeeded
};

// The login's steps without its window. Messages go through the message routines; database
// errors are not caught here (the version query of a failed connect must reach the
// process-wide handler while the form stays open).
class LoginController {
public:
    LoginController(Tdata& data, Settings& settings, UserContext& context,
                    RemoteConfigSource& remote_config, QString program_dir);

    LoginOutcome login(const QString& code, const QString& password, bool salesperson);

    // F10 ("dis_ip") and F11 ("ic_ip"): store the address of the remote document.
    // `quiet` leaves out the success message (the automatic refresh at login).
    void refresh_address(bool internal, bool quiet = false);

    // web_base_url from the stored address: "http://" + address + ":" + report port + "/".
    QString web_base_url();

private:
    void salesperson_login(const QString& code, const QString& password);
    void dealer_login(const QString& code, const QString& password);

    Tdata& m_data;
    Settings& m_settings;
    UserContext& m_context;
    RemoteConfigSource& m_remote_config;
    QString m_program_dir;
};

}  // namespace kora
