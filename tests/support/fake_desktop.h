// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QUrl>

#include "shell/desktop.h"

namespace kora::test {

// Records the addresses handed to the desktop and opens nothing. Installs itself for its
// lifetime.
class FakeDesktop final : public Desktop {
public:
    FakeDesktop();
    ~FakeDesktop() override;

    bool open_url(const QUrl& url) override;

    const QList<QUrl>& opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
};

}  // namespace kora::test
