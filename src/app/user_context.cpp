// SPDX-License-Identifier: MIT
#include "app/user_context.h"

namespace kora {

// A function-local static is built on the first call; every later call returns that same instance.
UserContext& user_context() {
    static UserContext context;
    return context;
}

QString user_flag(const UserContext& context) {
    return context.plasiyermi ? QStringLiteral("E") : QStringLiteral("H");
}

}  // namespace kora
