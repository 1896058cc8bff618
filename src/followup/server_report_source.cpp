// SPDX-License-Identifier: MIT
#include "followup/server_report_source.h"

#include <utility>

#include "app/data.h"
#include "app/shared_routines.h"
#include "app/user_context.h"
#include "platform/query.h"
#include "platform/settings.h"

using namespace Qt::StringLiterals;

namespace kora {

ServerReportSource::ServerReportSource(Connection& connection, QString settings_folder)
    : m_connection(connection), m_settings_folder(std::move(settings_folder)) {}

QString ServerReportSource::web_code(const QString& text) {
    // Delegates to the shared routine on this source's connection, so each call is one server
    // request.
    return kora::web_code(text, m_connection);
}

std::optional<QString> ServerReportSource::bank_accounts_address() {
    // Only the first settings row is read. An empty table gives nothing, and the bank accounts
    // page then stays blank.
    Query q(m_connection, u"select anasayfa4 from ayarlar limit 1"_s);
    q.open();
    if (q.is_empty())
        return std::nullopt;
    return q.text(u"anasayfa4"_s);
}

std::optional<ParameterCodes> ServerReportSource::parameter_codes(const QString& p_m, int kod) {
    // Both values are bound parameters and are encoded by the same server function in one round
    // trip.
    Query q(
        m_connection,
        u"select fn_web_cari_kod_sifrele(:d_p_m) plasiyermi,fn_web_cari_kod_sifrele(:d_kod) kod"_s);
    q.bind(u"d_p_m"_s, p_m).bind(u"d_kod"_s, kod).open();
    if (q.is_empty())
        return std::nullopt;
    return ParameterCodes{q.text(u"plasiyermi"_s), q.text(u"kod"_s)};
}

QString ServerReportSource::payment_site() {
    // The settings file is opened on every call, so an edited payment site is seen without a
    // restart.
    return Settings(m_settings_folder).odeme_sitesi();
}

namespace {
ReportSourceFactory& factory() {
    // Function-local static, empty by default.
    static ReportSourceFactory instance;
    return instance;
}
}  // namespace

std::unique_ptr<ReportSource> make_report_source() {
    // An installed factory wins. Otherwise each call builds a new server source on the data
    // module's connection, with the settings folder set to the program directory.
    if (factory())
        return factory()();
    return std::make_unique<ServerReportSource>(Tdata::instance().MyConnection1,
                                                user_context().program_dir);
}

void set_report_source_factory(ReportSourceFactory f) {
    // Passing an empty function restores the server source.
    factory() = std::move(f);
}

}  // namespace kora
