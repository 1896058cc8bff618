// SPDX-License-Identifier: MIT
#include "shell/desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace kora {

namespace {

class SystemDesktop final : public Desktop {
public:
    bool open_url(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

SystemDesktop system_desktop;
Desktop* current = nullptr;

}  // namespace

Desktop& desktop() {
    // When no desktop is installed, the system desktop is used, so the returned reference always
    // names a live object.
    return current ? *current : system_desktop;
}

void set_desktop(Desktop* d) {
    current = d;
}

}  // namespace kora
