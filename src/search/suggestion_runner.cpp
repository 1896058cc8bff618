// SPDX-License-Identifier: MIT
#include "search/suggestion_runner.h"

#include "platform/query.h"
#include "search/quick_search.h"

using namespace Qt::StringLiterals;

namespace kora {

namespace {

QList<ResultColumn> suggestion_columns() {
    // The name column has no caption; the suggestions view hides its headers anyway.
    ResultColumn name;
    name.field = u"urun_adi"_s;
    ResultColumn supplier;
    supplier.caption = u"Tedarikçi"_s;
    supplier.field = u"tedarikci"_s;
    return {name, supplier};
}

}  // namespace

SuggestionRunner::SuggestionRunner(Connection& connection, std::function<QString()> box_text,
                                   QObject* parent)
    : QObject(parent),
      m_connection(connection),
      m_box_text(std::move(box_text)),
      m_rows(suggestion_columns()) {}

bool SuggestionRunner::request() {
    // The flag is set before queueing and reset only when run() ends, so requests in between
    // return false and queue nothing.
    if (m_pending)
        return false;
    m_pending = true;
    // Queued, so run() executes after the current key handler returns and reads the box with that
    // key applied.
    QMetaObject::invokeMethod(this, &SuggestionRunner::run, Qt::QueuedConnection);
    return true;
}

void SuggestionRunner::run() {
    // A failing run must not leave the suggestions blocked for the rest of the session.
    struct Done {
        // The destructor clears the flag on every exit from run(), including an exception from the
        // query.
        bool& pending;
        ~Done() { pending = false; }
    } done{m_pending};
    // Cleared first, so a failing query leaves the model closed and empty rather than showing
    // older suggestions.
    m_rows.clear();
    Query q(m_connection, u"call pr_hzl(:d_sorgu)"_s);
    q.bind(u"d_sorgu"_s, suggestion_condition(m_box_text()));
    q.open();
    m_rows.load(q.take_result());
    // The flag tells listeners whether any suggestion came back.
    emit finished(m_rows.rowCount() > 0);
}

}  // namespace kora
