// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include "followup/report_source.h"

namespace kora::test {

// A report source without a server. A code is "c" + the text, so an address shows which
// value was encoded; with `answers` false the server is played answering with no row.
class FakeReportSource final : public ReportSource {
public:
    QString web_code(const QString& text) override {
        m_asked.append(text);
        if (!m_answers)
            return {};
        return QStringLiteral("c") + text;
    }
    std::optional<QString> bank_accounts_address() override {
        if (!m_answers)
            return std::nullopt;
        return m_bank_accounts;
    }
    std::optional<ParameterCodes> parameter_codes(const QString& p_m, int kod) override {
        m_asked.append(p_m + u'/' + QString::number(kod));
        if (!m_answers)
            return std::nullopt;
        return ParameterCodes{QStringLiteral("c") + p_m,
                              QStringLiteral("c") + QString::number(kod)};
    }
    QString payment_site() override { return m_payment_site; }

    bool m_answers = true;
    QString m_bank_accounts = QStringLiteral("http://10.0.0.5:82/bankalar.aspx");
    QString m_payment_site = QStringLiteral("https://odeme.example.com.tr/");
    QStringList m_asked;
};

}  // namespace kora::test
