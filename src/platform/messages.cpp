// SPDX-License-Identifier: MIT
#include "platform/messages.h"

#include <QTextStream>
#include <cstdlib>

namespace kora {

namespace {

// Used whenever no Messages object is installed. Each routine prints one "caption: text" line to
// standard error.
class StderrMessages final : public Messages {
public:
    void information(const QString& text) override { say(QStringLiteral("Mesaj"), text); }
    bool question(const QString& text) override {
        say(QStringLiteral("Seçiminiz"), text);
        // No input is read. The question is printed, and the answer is always false.
        return false;
    }
    void error_report(const QString& text) override { say(QStringLiteral("Hata Raporu"), text); }
    // The control is ignored; only the text is printed.
    void balloon(QObject*, const QString& text) override {
        say(QStringLiteral("Eksik Bilgi"), text);
    }
    void plain_box(const QString& text) override { say(QStringLiteral("Kora"), text); }
    void fatal_exit(const QString& text) override {
        say(QStringLiteral("Kora"), text);
        // The process ends right after the line is printed, with exit code 1.
        std::exit(1);
    }

private:
    static void say(const QString& caption, const QString& text) {
        QTextStream(stderr) << caption << QStringLiteral(": ") << text << Qt::endl;
    }
};

StderrMessages fallback;
Messages* current = nullptr;

}  // namespace

// A null current pointer means the fallback, so every caller always gets a usable object.
Messages& messages() {
    return current ? *current : fallback;
}

// Only the pointer is stored. The caller must keep the object alive until it is replaced or reset
// with nullptr.
void set_messages(Messages* m) {
    current = m;
}

}  // namespace kora
