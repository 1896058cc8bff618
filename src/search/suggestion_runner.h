// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

#include "search/search_result_model.h"

namespace kora {

class Connection;

// The quick search's suggestions (the query `google` over pr_hzl). A run is asked for while
// a key is being handled and happens afterwards, on this thread's event loop, so it reads
// the box's text with that key applied. At most one run is pending or running; asking again
// meanwhile starts nothing.
class SuggestionRunner final : public QObject {
    Q_OBJECT
public:
    // `box_text` reads the quick-search box when the run happens.
    SuggestionRunner(Connection& connection, std::function<QString()> box_text,
                     QObject* parent = nullptr);

    // The suggestions: columns urun_adi and tedarikci, and grup_id behind them. Open once a
    // run has finished, until close().
    SearchResultModel& rows() { return m_rows; }
    const SearchResultModel& rows() const { return m_rows; }

    bool pending() const { return m_pending; }
    // Queues a run unless one is pending; true when this call queued it.
    bool request();
    // The query closed: no rows, not open.
    void close() { m_rows.clear(); }

signals:
    void finished(bool has_rows);

private:
    void run();

    Connection& m_connection;
    std::function<QString()> m_box_text;
    SearchResultModel m_rows;
    bool m_pending = false;
};

}  // namespace kora
