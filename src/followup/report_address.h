// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/user_context.h"

namespace kora {

class ReportSource;

// What a report window was asked to show. An empty or unknown key shows the stock analysis
// page of `stock_code`.
struct ReportPage {
    QString key;
    QString stock_code;
    QString value;  // decimal text of the numeric argument some pages take
    int year = 0;
    int month = 0;
};

// The address of the page for `page`, or nothing when the window is to stay blank (the
// server has no settings row or no codes for it, or no payment site is configured).
//
// The key must equal a key of the table character for character, case included; anything
// else, a key typed without its Turkish letters too, is the stock analysis page. Every value
// put into an address is percent-encoded, so the site reads back exactly the value (the
// server's codes and the plain decimals come through unchanged). Database errors pass to the
// caller, and then nothing is navigated.
std::optional<QString> report_address(const ReportPage& page, const UserContext& context,
                                      ReportSource& source);

// The keys the report window knows, in the order of its table.
QStringList report_keys();

// A value as it goes into an address.
QString address_value(const QString& value);

}  // namespace kora
