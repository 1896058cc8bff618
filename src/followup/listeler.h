// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>

#include "followup/pick_list.h"

class QLabel;
class QTimer;

namespace kora {

class ReportSource;
class WebView;

// The list picker: a pick list page of the report site in a modal window. Typing a letter
// A to Z anywhere in the window reloads the list from that letter; Esc closes it with
// nothing picked.
//
// A page tells what the user clicked through the field "Hidden1" in its first frame: "bos"
// while nothing is picked, the item once he has. The field is read on every finished load
// and, while the window is open, every poll_interval_ms: a click may reload only the inner
// frame, and that is not a finished load of the page. The first item read is stored in
// picked_value() and closes the window.
class Tlisteler final : public QDialog {
    Q_OBJECT
public:
    static constexpr int poll_interval_ms = 250;

    explicit Tlisteler(QWidget* parent = nullptr);
    ~Tlisteler() override;

    void set_list_kind(const QString& kind) { m_list.kind = kind; }
    void set_start_key(const QString& key) { m_start_key = key; }
    void set_list_arg1(const QString& value) { m_list.arg1 = value; }
    void set_list_arg2(const QString& value) { m_list.arg2 = value; }

    WebView* browser() const { return m_browser; }
    // The letter filter of the page shown last.
    const QString& list_key() const { return m_key; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load_list(const QString& key);
    void read_hidden1();
    void hidden1_read(const QVariant& value);
    void page_loaded();

    PickList m_list;
    QString m_start_key;
    QString m_key;
    bool m_shown_once = false;
    std::unique_ptr<ReportSource> m_source;

    WebView* m_browser;
    QLabel* m_bekle;
    QTimer* m_poll;
};

// The opener's side of the picker: empties picked_value(), shows the picker modally with
// `caption` over `list`, and returns what was picked (empty when nothing was).
QString pick_from_list(const QString& caption, const PickList& list, const QString& start_key = {},
                       QWidget* parent = nullptr);

}  // namespace kora
