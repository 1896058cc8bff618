// SPDX-License-Identifier: MIT
#include "platform/cp1254.h"

#include <QSet>
#include <QTest>

#include <iconv.h>

#include <memory>

using namespace Qt::StringLiterals;

class TestCp1254 : public QObject {
    Q_OBJECT

private slots:
    void every_byte_round_trips();
    void agrees_with_system_converter();
    void turkish_letters_data();
    void turkish_letters();
    void characters_outside_data();
    void characters_outside();
};

namespace {

QByteArray all_bytes() {
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i) {
        bytes[i] = static_cast<char>(i);
    }
    return bytes;
}

}  // namespace

// A cipher text deciphers to arbitrary bytes; decoding and re-encoding must never change one,
// or a credential would silently change.
void TestCp1254::every_byte_round_trips() {
    const QByteArray bytes = all_bytes();
    const QString text = kora::cp1254_to_unicode(bytes);
    QCOMPARE(text.size(), 256);
    QSet<QChar> distinct(text.cbegin(), text.cend());
    QCOMPARE(distinct.size(), 256);

    bool ok = false;
    QCOMPARE(kora::unicode_to_cp1254(text, &ok), bytes);
    QVERIFY(ok);
}

// The C library's own CP1254 tables are an oracle written by someone else: every byte it
// defines must decode to the same character here. The bytes it rejects are the code page's
// undefined ones, which decode to their own value here.
void TestCp1254::agrees_with_system_converter() {
    constexpr const char* utf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";
    iconv_t cd = iconv_open(utf16, "CP1254");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        QSKIP("the C library has no CP1254 converter");
    }
    const std::unique_ptr<void, int (*)(iconv_t)> closer(cd, &iconv_close);
    const QString ours = kora::cp1254_to_unicode(all_bytes());
    QList<int> undefined;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char16_t out[2] = {};
        char* in_p = &in;
        auto* out_p = reinterpret_cast<char*>(out);
        std::size_t in_left = 1;
        std::size_t out_left = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1)) {
            undefined.append(b);
            QCOMPARE(ours[b].unicode(), char16_t(b));
            continue;
        }
        QCOMPARE(out_left, sizeof out - 2);
        QVERIFY2(ours[b].unicode() == out[0],
                 qPrintable(u"byte %1: U+%2 here, U+%3 in the C library"_s.arg(
                     QString::number(b, 16), QString::number(ours[b].unicode(), 16),
                     QString::number(out[0], 16))));
    }
    QCOMPARE(undefined, (QList<int>{0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}));
}

void TestCp1254::turkish_letters_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");
    QTest::newRow("Ğ") << u"Ğ"_s << 0xD0;
    QTest::newRow("ğ") << u"ğ"_s << 0xF0;
    QTest::newRow("İ") << u"İ"_s << 0xDD;
    QTest::newRow("ı") << u"ı"_s << 0xFD;
    QTest::newRow("Ş") << u"Ş"_s << 0xDE;
    QTest::newRow("ş") << u"ş"_s << 0xFE;
    QTest::newRow("Ç") << u"Ç"_s << 0xC7;
    QTest::newRow("ç") << u"ç"_s << 0xE7;
    QTest::newRow("Ö") << u"Ö"_s << 0xD6;
    QTest::newRow("ö") << u"ö"_s << 0xF6;
    QTest::newRow("Ü") << u"Ü"_s << 0xDC;
    QTest::newRow("ü") << u"ü"_s << 0xFC;
    QTest::newRow("euro") << u"€"_s << 0x80;
    QTest::newRow("left single quote") << u"\u2018"_s << 0x91;
    QTest::newRow("right double quote") << u"\u201D"_s << 0x94;
    QTest::newRow("en dash") << u"–"_s << 0x96;
    QTest::newRow("em dash") << u"—"_s << 0x97;
}

void TestCp1254::turkish_letters() {
    QFETCH(QString, character);
    QFETCH(int, byte);
    const QByteArray encoded(1, static_cast<char>(byte));

    QCOMPARE(kora::cp1254_to_unicode(encoded), character);
    bool ok = false;
    QCOMPARE(kora::unicode_to_cp1254(character, &ok), encoded);
    QVERIFY(ok);
}

void TestCp1254::characters_outside_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("expected_ok");
    // Latin-1 letters whose bytes the Turkish code page gives to Ğ, İ, Ş, ğ, ı, ş.
    QTest::newRow("Ð") << u"Ð"_s << QByteArray("?") << false;
    QTest::newRow("Ý in a word") << u"aÝb"_s << QByteArray("a?b") << false;
    QTest::newRow("þ") << u"þ"_s << QByteArray("?") << false;
    // Ž has 0x8E in the Western code page, which the Turkish one leaves undefined.
    QTest::newRow("Ž") << u"Ž"_s << QByteArray("?") << false;
    QTest::newRow("Ā") << u"\u0100"_s << QByteArray("?") << false;
    QTest::newRow("surrogate pair is one character")
        << u"a\U0001F600b"_s << QByteArray("a?b") << false;
    QTest::newRow("lone high surrogate")
        << QString(u"a"_s + QChar(0xD800) + u"b"_s) << QByteArray("a?b") << false;
    QTest::newRow("lone low surrogate")
        << QString(u"a"_s + QChar(0xDC00)) << QByteArray("a?") << false;
    QTest::newRow("all inside") << u"Çay İç"_s << QByteArray::fromHex("C7617920DDE7") << true;
}

void TestCp1254::characters_outside() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QFETCH(bool, expected_ok);

    bool ok = !expected_ok;  // the flag must be set either way, not left as found
    QCOMPARE(kora::unicode_to_cp1254(text, &ok), expected);
    QCOMPARE(ok, expected_ok);
    QCOMPARE(kora::unicode_to_cp1254(text), expected);
}

QTEST_GUILESS_MAIN(TestCp1254)
#include "tst_cp1254.moc"
