// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

namespace kora {

// The one exception type of the database layer. `number` is the server's (or the client
// library's) native error number, 0 when the fault is ours (a missing field, an unbound
// parameter). The error handler shows `class_name` and `message` to the user.
class DbError : public std::runtime_error {
public:
    DbError(int number, QString message, QString class_name = default_class_name());

    int number() const { return m_number; }
    const QString& message() const { return m_message; }
    const QString& class_name() const { return m_class_name; }

    // 2006 "server has gone away" and 2013 "lost connection during query": the link is gone,
    // the session with its transaction and variables with it.
    bool is_connection_lost() const { return is_connection_lost(m_number); }
    static bool is_connection_lost(int number) { return number == 2006 || number == 2013; }

    static QString default_class_name() { return QStringLiteral("DbError"); }

private:
    int m_number;
    QString m_message;
    QString m_class_name;
};

}  // namespace kora
