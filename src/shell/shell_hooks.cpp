// SPDX-License-Identifier: MIT
#include "shell/shell_hooks.h"

namespace kora {

ShellHooks& shell_hooks() {
    static ShellHooks hooks;
    return hooks;
}

}  // namespace kora
