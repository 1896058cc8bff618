// SPDX-License-Identifier: MIT
#include "platform/cipher.h"
#include "platform/cp1254.h"
#include "platform/text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCipher : public QObject {
    Q_OBJECT

private slots:
    void standard_aes_vectors_data();
    void standard_aes_vectors();
    void known_cipher_texts_data();
    void known_cipher_texts();
    void round_trip_data();
    void round_trip();
    void malformed_data();
    void malformed();
    void blank_and_empty_texts();
    void plain_outside_code_page_is_refused();

    void known_locked_key();
    void lock_round_trip_data();
    void lock_round_trip();
    void wrong_pass_phrase_does_not_give_the_key();
    void lock_refuses_data();
    void lock_refuses();
    void unlock_refuses_data();
    void unlock_refuses();
    void wipe_empties_only_its_own_buffer();
};

namespace {

const QByteArray k_key_text = QByteArrayLiteral("Kora.test.anahtari.2024");
const QString k_pass_phrase = u"Kr8xP2qa"_s;

// What the connect routine does: decipher, then trim the zero fill.
QString deciphered(const QString& hex, const QByteArray& key, int bits = 256) {
    return kora::trim_text(kora::decipher_text(hex, key, bits));
}

}  // namespace

// FIPS-197 appendix C: with the key bytes 00 01 02 ... and the plain block 00 11 22 ... FF
// the cipher block is the published one. A plain text of exactly one block has no fill, so
// the cipher text is the length header (16) followed by that block. This pins the block
// cipher, the key sizes and the byte order of the header to a reference nobody here wrote.
void TestCipher::standard_aes_vectors_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("block");
    QTest::newRow("AES-128") << 128 << u"69C4E0D86A7B0430D8CDB78070B4C55A"_s;
    QTest::newRow("AES-192") << 192 << u"DDA97CA4864CDFE06EAF70A0EC0D7191"_s;
    QTest::newRow("AES-256") << 256 << u"8EA2B7CA516745BFEAFC49904B496089"_s;
}

void TestCipher::standard_aes_vectors() {
    QFETCH(int, bits);
    QFETCH(QString, block);
    QByteArray key(bits / 8, Qt::Uninitialized);
    for (int i = 0; i < key.size(); ++i) {
        key[i] = static_cast<char>(i);
    }
    // Longer key texts are cut to the key size.
    const QByteArray key_text = key + QByteArrayLiteral("ignored tail");
    const QString plain = kora::cp1254_to_unicode(
        QByteArray::fromHex(QByteArrayLiteral("00112233445566778899AABBCCDDEEFF")));
    const QString hex = u"1000000000000000"_s + block;

    QCOMPARE(kora::encipher_text(plain, key_text, bits), hex);
    QCOMPARE(kora::decipher_text(hex, key_text, bits), plain);
}

// Cipher texts made outside this code with the command-line tools:
//   printf '<plain bytes>' plus zero fill to 16 |
//       openssl enc -aes-<bits>-ecb -nopad -K <key text in hex, zero-padded or cut to size>
// prefixed with the plain length as 8 little-endian bytes. The Turkish plain text was put
// into code page 1254 bytes first (4F7274616B20FE696672653A20D0DCDEDDD6C720F0FCFEFDF6E7).
void TestCipher::known_cipher_texts_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("key_text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    QTest::newRow("server address") << 256 << k_key_text << u"10.20.30.40"_s
                                    << u"0B00000000000000663175E4C183E49BFC186A885C5CED05"_s;
    QTest::newRow("Turkish, two blocks") << 256 << k_key_text << u"Ortak şifre: ĞÜŞİÖÇ ğüşıöç"_s
                                         << u"1A000000000000004EF18967351354B5D3136610157AC8FE"
                                            u"04A01C2BAB2F1689F085F3DEA2B2A899"_s;
    QTest::newRow("key text cut to 32 bytes")
        << 256 << QByteArrayLiteral("Kora.test.anahtari.2024.uzun.anahtar.metni")
        << u"10.20.30.40"_s << u"0B00000000000000F2B21165C8CDC5E155073B24C08B31F4"_s;
    QTest::newRow("128 bits, one whole block")
        << 128 << k_key_text << u"kora_veritabani1"_s
        << u"1000000000000000C89098F1A40DAE80802912D9809A7B0F"_s;
    QTest::newRow("192 bits, empty plain")
        << 192 << k_key_text << QString() << u"0000000000000000A5896CA5078AE7FA556C37F6F44AEDAB"_s;
}

void TestCipher::known_cipher_texts() {
    QFETCH(int, bits);
    QFETCH(QByteArray, key_text);
    QFETCH(QString, plain);
    QFETCH(QString, hex);

    QCOMPARE(kora::encipher_text(plain, key_text, bits), hex);

    const QString all = kora::decipher_text(hex, key_text, bits);
    QCOMPARE(all.size() % 16, 0);
    QCOMPARE(all.left(plain.size()), plain);
    QCOMPARE(all.mid(plain.size()), QString(all.size() - plain.size(), QChar(0)));
    QCOMPARE(deciphered(hex.toLower(), key_text, bits), plain);
}

void TestCipher::round_trip_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("blocks");
    const QString turkish = u"ĞÜŞİÖÇğüşıöç€—abcdefghijklmnopqrstuvwxyz"_s;
    for (const int bits : {128, 192, 256}) {
        for (const int length : {0, 1, 15, 16, 17, 33}) {
            QTest::addRow("%d bits, %d bytes", bits, length)
                << bits << turkish.left(length) << std::max(1, (length + 15) / 16);
        }
    }
}

void TestCipher::round_trip() {
    QFETCH(int, bits);
    QFETCH(QString, plain);
    QFETCH(int, blocks);

    const QString hex = kora::encipher_text(plain, k_key_text, bits);
    QCOMPARE(hex.size(), 2 * (8 + 16 * blocks));
    QCOMPARE(hex, hex.toUpper());
    QCOMPARE(deciphered(hex, k_key_text, bits), plain);
    // Enciphering is deterministic: a deployer can compare cipher texts.
    QCOMPARE(kora::encipher_text(plain, k_key_text, bits), hex);
}

// Every way a stored text can be damaged or meet the wrong key ends in CipherError; none may
// crash or read outside the text (the suite also runs under AddressSanitizer).
void TestCipher::malformed_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("key_text");
    QTest::addColumn<int>("bits");
    const QString good = u"0B00000000000000663175E4C183E49BFC186A885C5CED05"_s;
    const QString block = u"663175E4C183E49BFC186A885C5CED05"_s;

    QTest::newRow("odd number of digits") << good.chopped(1) << k_key_text << 256;
    QTest::newRow("one digit") << u"0"_s << k_key_text << 256;
    QTest::newRow("letter beyond F") << QString(good).replace(20, 1, u'G') << k_key_text << 256;
    QTest::newRow("Turkish dotless i") << QString(good).replace(20, 1, u'ı') << k_key_text << 256;
    QTest::newRow("blank inside") << QString(good).replace(20, 1, u' ') << k_key_text << 256;
    QTest::newRow("0x prefix") << u"0x"_s + good.mid(2) << k_key_text << 256;
    QTest::newRow("shorter than the header") << u"0B000000000000"_s << k_key_text << 256;
    QTest::newRow("header only") << u"0B00000000000000"_s << k_key_text << 256;
    QTest::newRow("header and 15 bytes") << good.chopped(2) << k_key_text << 256;
    QTest::newRow("header and 17 bytes") << good + u"00"_s << k_key_text << 256;
    QTest::newRow("length beyond the blocks") << u"1100000000000000"_s + block << k_key_text << 256;
    QTest::newRow("largest 64-bit length") << u"FFFFFFFFFFFFFFFF"_s + block << k_key_text << 256;
    QTest::newRow("length shortened: fill not zero")
        << u"0A00000000000000"_s + block << k_key_text << 256;
    QTest::newRow("wrong key") << good << QByteArrayLiteral("Kora.test.anahtari.2025") << 256;
    QTest::newRow("wrong key, two blocks") << u"1A000000000000004EF18967351354B5D3136610157AC8FE"
                                              u"04A01C2BAB2F1689F085F3DEA2B2A899"_s
                                           << QByteArray() << 256;
    QTest::newRow("right key, wrong size") << good << k_key_text << 128;
    QTest::newRow("cipher block damaged")
        << QString(good).replace(30, 1, u'0') << k_key_text << 256;
    QTest::newRow("64-bit key") << good << k_key_text << 64;
    QTest::newRow("0-bit key") << good << k_key_text << 0;
    QTest::newRow("257-bit key") << good << k_key_text << 257;
    QTest::newRow("bad key size, empty text") << QString() << k_key_text << 512;
}

void TestCipher::malformed() {
    QFETCH(QString, hex);
    QFETCH(QByteArray, key_text);
    QFETCH(int, bits);
    QVERIFY_THROWS_EXCEPTION(kora::CipherError, kora::decipher_text(hex, key_text, bits));
}

// A missing setting reads as an empty text and must stay empty, not become an error; values
// pasted into a settings file or an XML node often carry blanks or a line end.
void TestCipher::blank_and_empty_texts() {
    QCOMPARE(kora::decipher_text(QString(), k_key_text), QString());
    QCOMPARE(kora::decipher_text(u" \r\n\t"_s, k_key_text), QString());
    QCOMPARE(deciphered(u"\n  0B00000000000000663175E4C183E49BFC186A885C5CED05 \r\n"_s, k_key_text),
             u"10.20.30.40"_s);
}

void TestCipher::plain_outside_code_page_is_refused() {
    QVERIFY_THROWS_EXCEPTION(kora::CipherError, kora::encipher_text(u"şifre\u0100"_s, k_key_text));
    QVERIFY_THROWS_EXCEPTION(kora::CipherError, kora::encipher_text(u"a\U0001F511"_s, k_key_text));
}

// Made outside this code:
//   openssl kdf -keylen 16 -kdfopt digest:SHA256 -kdfopt pass:Kr8xP2qa
//       -kdfopt salt:Kora.baglanti.v1 -kdfopt iter:100000 PBKDF2
//   { printf 'Kora.test.anahtari.2024'; head -c 9 /dev/zero; } |
//       openssl enc -aes-128-ecb -nopad -K 0892F023F99625D21EBE0E0BC415F157 | base64
void TestCipher::known_locked_key() {
    QCOMPARE(kora::derive_unlock_key(k_pass_phrase).toHex().toUpper(),
             QByteArrayLiteral("0892F023F99625D21EBE0E0BC415F157"));
    const QString locked = u"il/mNqcc0xsnX9+gcH9mPKHO5XY9KG0P/sypaySNCfQ="_s;
    QCOMPARE(kora::lock_key_text(k_key_text, k_pass_phrase), locked);
    QCOMPARE(kora::unlock_key_text(locked, k_pass_phrase), k_key_text);
}

void TestCipher::lock_round_trip_data() {
    QTest::addColumn<QByteArray>("key_text");
    QTest::addColumn<QString>("pass_phrase");
    QTest::newRow("empty key text") << QByteArray() << k_pass_phrase;
    QTest::newRow("one byte") << QByteArrayLiteral("K") << k_pass_phrase;
    QTest::newRow("31 bytes") << QByteArray(31, 'k') << k_pass_phrase;
    QTest::newRow("32 bytes, no fill") << QByteArray(32, 'k') << k_pass_phrase;
    QTest::newRow("code page bytes")
        << kora::unicode_to_cp1254(u"Bağlantı-ŞİĞ-€"_s) << k_pass_phrase;
    QTest::newRow("one-letter pass phrase") << k_key_text << u"x"_s;
    QTest::newRow("Turkish pass phrase") << k_key_text << u"Şifre_ığüöç_uzun_bir_parola"_s;
}

// Lock, unlock and use the key on a credential, as the connect routine does.
void TestCipher::lock_round_trip() {
    QFETCH(QByteArray, key_text);
    QFETCH(QString, pass_phrase);

    const QString locked = kora::lock_key_text(key_text, pass_phrase);
    QCOMPARE(locked.size(), 44);
    const QByteArray unlocked = kora::unlock_key_text(locked, pass_phrase);
    QCOMPARE(unlocked, key_text);

    const QString database = kora::encipher_text(u"kora_bayi"_s, key_text);
    QCOMPARE(deciphered(database, unlocked), u"kora_bayi"_s);
}

// The locked key has no check value, so a wrong pass phrase may go unnoticed here; it must at
// least never give back the key, so the credential texts then fail to decipher.
void TestCipher::wrong_pass_phrase_does_not_give_the_key() {
    const QString locked = kora::lock_key_text(k_key_text, k_pass_phrase);
    for (const QString& wrong : {u"Kr8xP2qA"_s, u"Kr8xP2q"_s, u"Kr8xP2qa "_s}) {
        try {
            const QByteArray key = kora::unlock_key_text(locked, wrong);
            QVERIFY(key != k_key_text);
            QVERIFY_THROWS_EXCEPTION(
                kora::CipherError,
                kora::decipher_text(kora::encipher_text(u"10.20.30.40"_s, k_key_text), key));
        } catch (const kora::CipherError&) {
        }
    }
}

void TestCipher::lock_refuses_data() {
    QTest::addColumn<QByteArray>("key_text");
    QTest::addColumn<QString>("pass_phrase");
    QTest::newRow("33-byte key text") << QByteArray(33, 'k') << k_pass_phrase;
    QTest::newRow("empty pass phrase") << k_key_text << QString();
}

void TestCipher::lock_refuses() {
    QFETCH(QByteArray, key_text);
    QFETCH(QString, pass_phrase);
    QVERIFY_THROWS_EXCEPTION(kora::CipherError, kora::lock_key_text(key_text, pass_phrase));
}

void TestCipher::unlock_refuses_data() {
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("pass_phrase");
    const QString good = u"il/mNqcc0xsnX9+gcH9mPKHO5XY9KG0P/sypaySNCfQ="_s;
    QTest::newRow("empty") << QString() << k_pass_phrase;
    QTest::newRow("not Base64") << QString(good).replace(10, 1, u'!') << k_pass_phrase;
    QTest::newRow("non-ASCII letter") << QString(good).replace(10, 1, u'ş') << k_pass_phrase;
    QTest::newRow("16 bytes") << QString::fromLatin1(QByteArray(16, 'x').toBase64())
                              << k_pass_phrase;
    QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'x').toBase64())
                              << k_pass_phrase;
    QTest::newRow("48 bytes") << QString::fromLatin1(QByteArray(48, 'x').toBase64())
                              << k_pass_phrase;
    QTest::newRow("empty pass phrase") << good << QString();
}

void TestCipher::unlock_refuses() {
    QFETCH(QString, locked);
    QFETCH(QString, pass_phrase);
    QVERIFY_THROWS_EXCEPTION(kora::CipherError, kora::unlock_key_text(locked, pass_phrase));
}

void TestCipher::wipe_empties_only_its_own_buffer() {
    QByteArray secret = QByteArrayLiteral("gizli anahtar metni");
    secret.detach();
    const QByteArray copy = secret;  // shares the buffer until `secret` is written
    kora::wipe(secret);
    QVERIFY(secret.isEmpty());
    QCOMPARE(copy, QByteArrayLiteral("gizli anahtar metni"));

    QByteArray empty;
    kora::wipe(empty);
    QVERIFY(empty.isEmpty());
}

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
