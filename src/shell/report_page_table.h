// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "shell/view_addresses.h"

namespace kora {

// The pages of the main window that show a page of the report site, with their browser and
// the buttons above it. "Sayfayı Yenile" loads `refresh`; a page that refreshes from the
// server settings instead says so.
struct ReportPageInfo {
    QString page;     // object name in PageControl1
    QString caption;  // the page's (never shown) tab caption
    QString browser;  // object name of its browser
    std::optional<ReportView> refresh;
    bool refresh_from_settings = false;  // "Sanal Pos Haber": anasayfa0 of ayarlar
    bool buttons = false;                // "Ara Bul", "Yazdır", "Sayfayı Yenile"
    QString wider_key;                   // "Daha Geniş Bir Sayfada Göster"; empty: none
    bool wider_modal = true;
};

const QList<ReportPageInfo>& report_pages();

}  // namespace kora
