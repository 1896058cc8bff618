// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kora {

// The two codes of the "Parametreler" page, made by the server in one statement.
struct ParameterCodes {
    QString plasiyermi;
    QString kod;
};

// Everything a report or pick list address needs besides the user context: the server's web
// codes, the two settings a few pages read from the server, and the payment site of the
// settings file. The windows ask for every value when they build an address and never keep
// one, so a dealer pick in between is always seen.
class ReportSource {
public:
    virtual ~ReportSource() = default;

    // `text` encoded by the server for an address; empty when the server answers with no row.
    virtual QString web_code(const QString& text) = 0;
    // The full address of the bank accounts page; nothing when the settings row is missing.
    virtual std::optional<QString> bank_accounts_address() = 0;
    // Codes of the user kind `p_m` ("P" salesperson, "M" dealer) and of his row id; nothing
    // when the server answers with no row.
    virtual std::optional<ParameterCodes> parameter_codes(const QString& p_m, int kod) = 0;
    // The distributor's payment site as configured; empty when none is.
    virtual QString payment_site() = 0;
};

using ReportSourceFactory = std::function<std::unique_ptr<ReportSource>()>;

// A source for one window. By default the server's through the data module's connection and
// the settings file beside the program; tests install fakes.
std::unique_ptr<ReportSource> make_report_source();
// Empty restores the default.
void set_report_source_factory(ReportSourceFactory factory);

}  // namespace kora
