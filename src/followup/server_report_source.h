// SPDX-License-Identifier: MIT
#pragma once

#include "followup/report_source.h"

namespace kora {

class Connection;

// The report source of the program: statements on `connection` (database errors pass to the
// caller), the payment site from `ayarlar.ini` in `settings_folder`, read at each request.
class ServerReportSource final : public ReportSource {
public:
    ServerReportSource(Connection& connection, QString settings_folder);

    QString web_code(const QString& text) override;
    std::optional<QString> bank_accounts_address() override;
    std::optional<ParameterCodes> parameter_codes(const QString& p_m, int kod) override;
    QString payment_site() override;

private:
    Connection& m_connection;
    QString m_settings_folder;
};

}  // namespace kora
