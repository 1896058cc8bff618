// SPDX-License-Identifier: MIT
#include "followup/analysis_commands.h"

#include <utility>

#include "followup/stok_analizi.h"

namespace kora {

namespace {
std::function<void()>& customer_window() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

void open_stock_analysis(const std::optional<QString>& focused_stok_kodu) {
    if (!focused_stok_kodu)
        return;
    // No key, and not through open_report_window: the stock analysis window keeps the
    // buttons it starts with.
    auto* window = new Tstok_analizi;
    window->set_stock_code(*focused_stok_kodu);
    window->show();
}

void open_customer_analysis(const UserContext& context) {
    if (!context.plasiyermi)
        return;
    if (customer_window())
        customer_window()();
}

void set_customer_window_opener(std::function<void()> opener) {
    customer_window() = std::move(opener);
}

}  // namespace kora
