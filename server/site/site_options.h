// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/connection.h"

namespace kora::site {

// The command line of kora-site:
//   --port P --db-host H --db-port N --db-socket S --db-name D --db-user U
//   --db-password-file F --secret-file S [--maker-docs DIR]
// Secrets come from files so that they never show in a process list.
struct SiteOptions {
    int port = 0;  // 0: any free port
    ConnectionSettings database;
    QByteArray secret;   // the web code secret the database encodes with
    QString maker_docs;  // the maker's documents; empty: none
};

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws OptionsError with a message for the user.
SiteOptions parse_site_options(const QStringList& arguments);

}  // namespace kora::site
