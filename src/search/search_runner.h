// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "search/classic_search.h"

namespace kora {

class Connection;
class SearchResultModel;
struct UserContext;

// Runs a catalogue search from start to finish: the plan, the server's quick-search
// condition, the pricing call, the rows into the memory table, the messages and the search
// log. The window only supplies the grid's lock (the waiting picture) and shows the result.
//
// When the pricing call fails, the grid is unlocked, the previous rows stay as they were and
// the error goes on to the process-wide handler.
class SearchRunner {
public:
    struct Hooks {
        std::function<void(bool locked)> lock_grid;
        std::function<void()> show_results;  // switch to "Stok Listesi", focus the grid
    };

    SearchRunner(Connection& connection, const UserContext& context, SearchResultModel& rows,
                 Hooks hooks);

    // The search routine: the criteria as the user left them, the routine's text (cleaned
    // quick-search text or the picked name), the picked group (-1: none), the pick flag.
    SearchKind run(const SearchCriteria& criteria, const QString& text, int group, bool pick);

    // The equivalents of a row (the "Eşdeğer Ürünler" tab) into `equivalents`.
    void load_equivalents(qlonglong grup_id, qlonglong artis, SearchResultModel& equivalents);

private:
    void lock(bool on);

    Connection& m_connection;
    const UserContext& m_context;
    SearchResultModel& m_rows;
    Hooks m_hooks;
};

}  // namespace kora
