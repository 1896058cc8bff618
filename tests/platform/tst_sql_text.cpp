// SPDX-License-Identifier: MIT
#include <QTest>

#include "platform/sql_text.h"

using namespace Qt::StringLiterals;
using namespace kora;

class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void substitution();
    void plain_select_data();
    void plain_select();
    void quoting_data();
    void quoting();
};

// parameter_names gives each name once, lower-cased, in order of first appearance, and skips
// anything inside quotes, backquotes or comments.
void TestSqlText::names_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("call") << u"call pr_cari_ac(:d_deger)"_s << QStringList{u"d_deger"_s};
    // :D_A is the same name as :d_a once lower-cased, so d_a is listed only once.
    QTest::newRow("repeated, case")
        << u"select :d_a, :D_A, :d_b"_s << QStringList{u"d_a"_s, u"d_b"_s};
    QTest::newRow("colon in string") << u"select '10:30', :d_x"_s << QStringList{u"d_x"_s};
    // The backslash-escaped quote keeps the string open, so :d_no stays plain text.
    QTest::newRow("escaped quote in string")
        << u"select 'it\\'s :d_no', :d_yes"_s << QStringList{u"d_yes"_s};
    QTest::newRow("doubled quote in string")
        << u"select 'a'':d_no', :d_yes"_s << QStringList{u"d_yes"_s};
    QTest::newRow("double quoted") << u"select \":d_no\", :d_yes"_s << QStringList{u"d_yes"_s};
    QTest::newRow("backquoted") << u"select `:d_no` from t where a=:d_yes"_s
                                << QStringList{u"d_yes"_s};
    // Both "--" and "#" comments end at the line break, so :d_yes on the next line is still found.
    QTest::newRow("line comments")
        << u"select 1 -- :d_no\n, :d_yes # :d_no2\n"_s << QStringList{u"d_yes"_s};
    QTest::newRow("block comment") << u"select /* :d_no */ :d_yes"_s << QStringList{u"d_yes"_s};
    // ":=" is an assignment, while "=:d_b" holds a parameter.
    QTest::newRow("assignment is not a parameter")
        << u"set @a := 1, @b=:d_b"_s << QStringList{u"d_b"_s};
    // A colon right after another colon does not start a parameter.
    QTest::newRow("double colon") << u"select a::d_no"_s << QStringList{};
    // An unterminated string runs to the end of the text and hides everything after it.
    QTest::newRow("unterminated string") << u"select ':d_no"_s << QStringList{};
    // In MySQL, "--" starts a comment only when a blank follows it, so "5--:d_x" still holds d_x.
    QTest::newRow("minus minus without blank") << u"select 5--:d_x"_s << QStringList{u"d_x"_s};
}

void TestSqlText::names() {
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    QCOMPARE(parameter_names(sql), expected);
}

// The callback receives the lower-cased name for each occurrence; quoted text is left unchanged.
void TestSqlText::substitution() {
    const QString out = substitute_parameters(
        u"select ':d_a', :d_a, :D_B, :d_a;"_s,
        [](const QString& name) -> QString { return u"<"_s + name + u">"_s; });
    QCOMPARE(out, u"select ':d_a', <d_a>, <d_b>, <d_a>;"_s);
}

// is_plain_select is true only for a single statement that starts with select (after blanks,
// comments or brackets) and has no locking or INTO clause; keywords inside quotes do not count.
void TestSqlText::plain_select_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("plain");
    QTest::newRow("select") << u"select versiyon from ayarlar limit 1"_s << true;
    QTest::newRow("leading blanks, upper") << u"  \n SELECT 1"_s << true;
    QTest::newRow("bracketed") << u"(select 1) union (select 2)"_s << true;
    QTest::newRow("comment first") << u"/* x */ select 1"_s << true;
    QTest::newRow("quoted keywords") << u"select 'for update', ' into '"_s << true;
    QTest::newRow("call") << u"call pr_cari_ac(1)"_s << false;
    QTest::newRow("insert") << u"insert into t values (1)"_s << false;
    QTest::newRow("for update") << u"select * from t for update"_s << false;
    QTest::newRow("share lock") << u"select * from t lock in share mode"_s << false;
    QTest::newRow("into") << u"select 1 into @x"_s << false;
    // A second statement after the ';' makes the text no longer plain.
    QTest::newRow("two statements") << u"select 1; delete from t"_s << false;
    // The keyword must be a whole word; "selected" is not select.
    QTest::newRow("selected_name") << u"selected from"_s << false;
}

void TestSqlText::plain_select() {
    QFETCH(QString, sql);
    QFETCH(bool, plain);
    QCOMPARE(is_plain_select(sql), plain);
}

// quote_sql_value wraps the value in single quotes and escapes special characters with
// backslashes.
void TestSqlText::quoting_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << u"ABC"_s << u"'ABC'"_s;
    QTest::newRow("apostrophe") << u"O'NEIL"_s << u"'O\\'NEIL'"_s;
    // The input's backslash is doubled and its quote escaped, giving \\\' inside the quotes, so
    // the quote cannot end the string early.
    QTest::newRow("backslash before quote") << u"A\\' OR 1=1 -- "_s << u"'A\\\\\\' OR 1=1 -- '"_s;
    QTest::newRow("turkish") << u"ŞİŞE ığdır"_s << u"'ŞİŞE ığdır'"_s;
    // A line break and a NUL become the escapes \n and \0.
    QTest::newRow("control") << QString(u"a\nb\0c"_s) << u"'a\\nb\\0c'"_s;
}

void TestSqlText::quoting() {
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QCOMPARE(quote_sql_value(value), quoted);
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sql_text.moc"
