// The code page 936 boundary gives the same answer for every character and
// every byte pair on every platform: the whole table, written out as text,
// has the digest the Linux converter gives. A changed answer anywhere
// changes the digest; the table is then left in the working folder to be
// compared line by line with the one from the other platform.

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <string>
#include <string_view>

#include "codepage/gbk_codec.h"
#include "testing/hex_bytes.h"
#include "tests/ui/runs_under_wine.h"

namespace {

// SHA-256 of wholeTable() as the converter of Qt with ICU 72 answers it.
constexpr char kExpectedDigest[] =
    "45025e627c0c4727d0c7da2ab5690ffbdbc8b09e83d1b8119ff535087790206f";

QString unitName(char16_t unit) {
    return QStringLiteral("U+") + QStringLiteral("%1").arg(int{unit}, 4, 16, QChar(u'0')).toUpper();
}

QString textNames(const QString& text) {
    QStringList names;
    for (const QChar ch : text) names << unitName(ch.unicode());
    return names.join(u' ');
}

QString bytesName(const std::string& bytes) {
    return QString::fromStdString(guwen::testing::toHex(bytes));
}

constexpr char16_t kF8F5 = 0xF8F5;

// Wine's one known difference from Windows: it decodes byte FF as a bad
// byte instead of U+F8F5 (it encodes U+F8F5 as FF, as Windows does). Set
// right here so that the rest of Wine's table can be compared. Byte FF is
// never part of a two-byte character (trail bytes end at FE), so it always
// stands alone.
QString wineCorrectedFromGbk(const std::string& bytes) {
    QString text;
    std::size_t start = 0;
    for (std::size_t ff = bytes.find('\xFF'); ff != std::string::npos;
         ff = bytes.find('\xFF', start)) {
        text += fromGbk(std::string_view(bytes).substr(start, ff - start)) + QChar(kF8F5);
        start = ff + 1;
    }
    return text + fromGbk(std::string_view(bytes).substr(start));
}

// Every code unit but the surrogates on its own, every byte from 0x80 on its
// own and before every byte, and what the boundary makes of each. A lone
// surrogate and ASCII are covered by the boundary's own tests.
QString wholeTable(bool correctWine) {
    QString table;
    for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const QString character(QChar(static_cast<char16_t>(unit)));
        table += unitName(static_cast<char16_t>(unit)) + QStringLiteral(" -> ") +
                 bytesName(toGbk(character)) + u'\n';
    }
    for (int first = 0x80; first <= 0xFF; ++first) {
        for (int second = -1; second <= 0xFF; ++second) {
            std::string bytes{static_cast<char>(first)};
            if (second >= 0) bytes.push_back(static_cast<char>(second));
            const QString text = correctWine ? wineCorrectedFromGbk(bytes) : fromGbk(bytes);
            table += bytesName(bytes) + QStringLiteral(" -> ") + textNames(text) + u'\n';
        }
    }
    return table;
}

}  // namespace

class GbkWholeTableTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(gbkCodecAvailable()); }

    // Byte FF is U+F8F5 in Windows' code page 936 and in ICU's. Wine's
    // table has only the way from U+F8F5 to FF: under Wine the byte reads as
    // a bad byte. Shown here as what it is, and set right before the digest.
    void byteFfIsUsePrivateF8F5() {
        QCOMPARE(bytesName(toGbk(QString(QChar(0xF8F5)))), QStringLiteral("FF"));
        const QString byte = fromGbk("\xFF");
        if (runsUnderWine()) {
            QCOMPARE(textNames(byte), QStringLiteral("U+FFFD"));
            QSKIP("Wine's code page 936 reads byte FF as a bad byte (Windows: U+F8F5)");
        }
        QCOMPARE(textNames(byte), QStringLiteral("U+F8F5"));
    }

    void everyCharacterAndBytePairAnswersAsOnLinux() {
        // Under Wine with its one known difference set right, as
        // byteFfIsUsePrivateF8F5 shows it.
        const QString table = wholeTable(runsUnderWine());
        const QByteArray digest =
            QCryptographicHash::hash(table.toUtf8(), QCryptographicHash::Sha256).toHex();
        if (digest != kExpectedDigest) {
            QFile out(QStringLiteral("gbk_whole_table.txt"));
            if (out.open(QIODevice::WriteOnly)) out.write(table.toUtf8());
        }
        QVERIFY2(digest == kExpectedDigest,
                 "the table differs; it was written to gbk_whole_table.txt");
    }
};

QTEST_MAIN(GbkWholeTableTest)
#include "gbk_whole_table_test.moc"
