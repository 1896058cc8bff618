// SPDX-License-Identifier: MIT
#include "support/fake_desktop.h"

namespace kora::test {

FakeDesktop::FakeDesktop() {
    // Installs this object as the desktop until the destructor sets it back to null.
    set_desktop(this);
}

FakeDesktop::~FakeDesktop() {
    set_desktop(nullptr);
}

bool FakeDesktop::open_url(const QUrl& url) {
    // Every call appends, so an address opened twice is recorded twice.
    m_opened.append(url);
    return true;
}

}  // namespace kora::test
