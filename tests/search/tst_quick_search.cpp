// SPDX-License-Identifier: MIT
// The quick-search box's typing rules, when a suggestion run starts, and its condition.
#include <QTest>

#include "search/quick_search.h"

using namespace Qt::StringLiterals;
using namespace kora;

class TestQuickSearch : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void runs_data();
    void runs();
    void conditions_data();
    void conditions();
};

// Lower case is raised and Turkish letters reach the box as their plain capitals. Only the dotless
// ı keeps may_run true among them; İ, ç, Ş, ğ, ü and ö do not. Apostrophe, per cent sign and
// double quote are dropped yet may still run, and an empty text (backspace) passes nothing.
void TestQuickSearch::keys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reaches");
    QTest::addColumn<bool>("may_run");
    QTest::newRow("lower case") << u"a"_s << u"A"_s << true;
    QTest::newRow("upper case") << u"B"_s << u"B"_s << true;
    QTest::newRow("digit") << u"7"_s << u"7"_s << true;
    QTest::newRow("dotless i") << u"ı"_s << u"I"_s << true;
    QTest::newRow("dotted capital I") << u"İ"_s << u"I"_s << false;
    QTest::newRow("ç") << u"ç"_s << u"C"_s << false;
    QTest::newRow("Ş") << u"Ş"_s << u"S"_s << false;
    QTest::newRow("ğ") << u"ğ"_s << u"G"_s << false;
    QTest::newRow("ü") << u"ü"_s << u"U"_s << false;
    QTest::newRow("ö") << u"ö"_s << u"O"_s << false;
    QTest::newRow("apostrophe dropped") << u"'"_s << QString() << true;
    QTest::newRow("per cent dropped") << u"%"_s << QString() << true;
    QTest::newRow("double quote dropped") << u"\""_s << QString() << true;
    QTest::newRow("blank") << u" "_s << u" "_s << true;
    QTest::newRow("backspace (no text)") << QString() << QString() << true;
}

void TestQuickSearch::keys() {
    QFETCH(QString, typed);
    QFETCH(QString, reaches);
    QFETCH(bool, may_run);
    const QuickKey k = quick_search_key(typed);
    QCOMPARE(k.text, reaches);
    QCOMPARE(k.may_run, may_run);
}

// "before" is the box text ahead of the key. A run starts only when it is two characters long (the
// third key), the yonlendir box is ticked and no run is pending; the first and second keys never
// start one.
void TestQuickSearch::runs_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("yonlendir");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("starts");
    QTest::newRow("first key") << QString() << true << false << false;
    QTest::newRow("second key") << u"A"_s << true << false << false;
    QTest::newRow("third key") << u"AB"_s << true << false << true;
    QTest::newRow("not ticked") << u"ABC"_s << false << false << false;
    QTest::newRow("a run is pending") << u"ABC"_s << true << true << false;
}

void TestQuickSearch::runs() {
    QFETCH(QString, before);
    QFETCH(bool, yonlendir);
    QFETCH(bool, pending);
    QFETCH(bool, starts);
    QCOMPARE(starts_suggestion_run(before, yonlendir, pending), starts);
}

// The box is trimmed and split into words, and each word gives a like on tex_text joined with
// "and"; a backslash is doubled, so A\B becomes '%A\\B%'.
void TestQuickSearch::conditions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("condition");
    QTest::newRow("one word") << u"ABC"_s << u"(tex_text like '%ABC%')"_s;
    QTest::newRow("two words, trimmed")
        << u" FREN BALATA "_s << u"(tex_text like '%FREN%') and (tex_text like '%BALATA%')"_s;
    QTest::newRow("backslash is data") << u"A\\B"_s << u"(tex_text like '%A\\\\B%')"_s;
}

void TestQuickSearch::conditions() {
    QFETCH(QString, box);
    QFETCH(QString, condition);
    QCOMPARE(suggestion_condition(box), condition);
}

QTEST_GUILESS_MAIN(TestQuickSearch)
#include "tst_quick_search.moc"
