// SPDX-License-Identifier: MIT
#include "app/update_refused.h"

namespace kora {

// The message is kept twice: as a QString for message() and converted by toStdString for what().
UpdateRefused::UpdateRefused(Refusal reason, const QString& message)
    : std::runtime_error(message.toStdString()), m_reason(reason), m_message(message) {}

}  // namespace kora
