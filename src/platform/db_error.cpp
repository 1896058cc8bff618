// SPDX-License-Identifier: MIT
#include "platform/db_error.h"

namespace kora {

// The base what() gets the message as UTF-8 through toStdString, while message() keeps the
// QString.
DbError::DbError(int number, QString message, QString class_name)
    : std::runtime_error(message.toStdString()),
      m_number(number),
      m_message(std::move(message)),
      m_class_name(std::move(class_name)) {}

}  // namespace kora
