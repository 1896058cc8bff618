// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

namespace kora {

// Hands addresses to the desktop: a mailto: address opens the user's mail program with the
// message filled in and shown to him before anything is sent. Tests install a recording one.
class Desktop {
public:
    virtual ~Desktop() = default;
    // False when no program took the address.
    virtual bool open_url(const QUrl& url) = 0;
};

Desktop& desktop();
// Installs `d` (not owned); nullptr restores the system's desktop services.
void set_desktop(Desktop* d);

}  // namespace kora
