// SPDX-License-Identifier: MIT
#include "search/search_runner.h"

#include "app/shared_routines.h"
#include "app/user_context.h"
#include "platform/messages.h"
#include "platform/query.h"
#include "search/detail_tabs.h"
#include "search/search_result_model.h"

using namespace Qt::StringLiterals;

namespace kora {

SearchRunner::SearchRunner(Connection& connection, const UserContext& context,
                           SearchResultModel& rows, Hooks hooks)
    : m_connection(connection), m_context(context), m_rows(rows), m_hooks(std::move(hooks)) {}

void SearchRunner::lock(bool on) {
    // The lock hook is optional; without one, locking does nothing.
    if (m_hooks.lock_grid)
        m_hooks.lock_grid(on);
}

SearchKind SearchRunner::run(const SearchCriteria& criteria, const QString& text, int group,
                             bool pick) {
    // The plan may ask the server how to treat the text; the callback sends that question over
    // this runner's connection.
    const SearchPlan plan = plan_search(criteria, text, group, pick, [this](const QString& t) {
        return search_mode(t, u"tex_text"_s, m_connection);
    });
    // Nothing and TooLittle return before any query, so the grid, its rows and the search log stay
    // untouched.
    if (plan.kind == SearchKind::Nothing)
        return plan.kind;
    if (plan.kind == SearchKind::TooLittle) {
        messages().information(u"Arama İçin En Az 2 Karakter Girilmelidir !"_s);
        return plan.kind;
    }

    Query q(m_connection);
    prepare_pricing_call(q, plan.d_sorgu, m_context);
    // The grid is locked before the call; if open() throws it is unlocked and the error rethrown,
    // and load() is never reached, so the previous rows stay.
    lock(true);
    try {
        q.open();
    } catch (...) {
        lock(false);
        throw;
    }
    const int found = q.row_count();
    // Only the order differs: Criteria unlocks before its message and the load, Oem shows its
    // message while still locked and unlocks after the load, other kinds show no message.
    switch (plan.kind) {
        case SearchKind::Criteria:
            lock(false);
            if (found == 0)
                messages().information(u"Kayıt Bulunamadı !"_s);
            m_rows.load(q.take_result());
            break;
        case SearchKind::Oem:
            if (found == 0)
                messages().information(u"Kayıt Bulunamadı !"_s);
            m_rows.load(q.take_result());
            lock(false);
            break;
        default:
            m_rows.load(q.take_result());
            lock(false);
            break;
    }
    if (m_hooks.show_results)
        m_hooks.show_results();
    // The count was taken before take_result(); Oem searches are never written to the search log.
    if (plan.kind != SearchKind::Oem)
        search_log(plan.log_text, found, m_connection, m_context);
    return plan.kind;
}

// Same lock-and-rethrow pattern as run(), but the rows go into the given model, the main rows stay
// as they were, and show_results is not called.
void SearchRunner::load_equivalents(qlonglong grup_id, qlonglong artis,
                                    SearchResultModel& equivalents) {
    Query q(m_connection);
    prepare_pricing_call(q, equivalents_query_tail(grup_id, artis), m_context);
    lock(true);
    try {
        q.open();
    } catch (...) {
        lock(false);
        throw;
    }
    equivalents.load(q.take_result());
    lock(false);
}

}  // namespace kora
