// The entry's integer conversion and its inverse.
#include "converterror.h"
#include "strtoint.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Data-driven tests of StrToInt over good and bad texts, and of IntToStr with a round trip through
// StrToInt.
class TestStrToInt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convert_data();
    void convert();
    void intToStr_data();
    void intToStr();
};

void TestStrToInt::convert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    // good rows give the expected value; bad rows carry 0, which convert never reads.
    const auto good = [](const char *name, const QString &text, qint32 value) {
        QTest::newRow(name) << text << true << int(value);
    };
    const auto bad = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << 0;
    };
    good("plain", u"12"_s, 12);
    good("leading blanks", u"   12"_s, 12);
    good("plus", u"+12"_s, 12);
    good("minus zero", u"-0"_s, 0);
    good("leading zeros", u"00012"_s, 12);
    good("many leading zeros", u"000000000000000000042"_s, 42);
    good("dollar hex", u"$10"_s, 16);
    good("x hex", u"x1F"_s, 31);
    good("X hex lower digits", u"X1f"_s, 31);
    good("0x hex", u"0x1F"_s, 31);
    good("0X hex", u"0X10"_s, 16);
    good("minus hex", u"-$10"_s, -16);
    // Hex reads a 32-bit pattern: $FFFFFFFF is -1 and $80000000 is the smallest qint32. A minus
    // sign then negates with wrap, so -$FFFFFFFF gives 1 and -$80000000 stays the smallest.
    good("hex all ones", u"$FFFFFFFF"_s, -1);
    good("hex sign bit", u"$80000000"_s, qint32(-2147483647 - 1));
    good("minus hex all ones", u"-$FFFFFFFF"_s, 1);
    good("minus hex sign bit wraps", u"-$80000000"_s, qint32(-2147483647 - 1));
    // Leading zeros do not count towards the eight hex digits, while nine significant digits, as
    // in $100000000, are rejected.
    good("hex leading zeros not significant", u"$000000001"_s, 1);
    good("hex eight digits", u"$7FFFFFFF"_s, 2147483647);
    good("blank then sign then hex", u"  -0x0a"_s, -10);
    good("zero", u"0"_s, 0);
    good("max", u"2147483647"_s, 2147483647);
    good("min", u"-2147483648"_s, qint32(-2147483647 - 1));
    good("plus max", u"+2147483647"_s, 2147483647);

    bad("empty", u""_s);
    bad("blank only", u"   "_s);
    bad("letters", u"abc"_s);
    bad("hex nine significant digits", u"$100000000"_s);
    // Decimal does not wrap: one past either end of the qint32 range is rejected.
    bad("above max", u"2147483648"_s);
    bad("below min", u"-2147483649"_s);
    bad("far above max", u"99999999999999999999"_s);
    // Only the plain blank is allowed, and only in front of the number.
    bad("trailing blank", u"12 "_s);
    bad("tab in front", u"\t12"_s);
    bad("no-break space in front", u"\u00A012"_s);
    bad("blank after sign", u"- 5"_s);
    bad("two signs", u"+-5"_s);
    bad("dollar alone", u"$"_s);
    bad("0x alone", u"0x"_s);
    bad("sign alone", u"-"_s);
    bad("exponent", u"1e3"_s);
    bad("decimal point", u"1.5"_s);
    bad("hex digit in decimal", u"12a"_s);
    bad("bad hex digit", u"$1G"_s);
    bad("two prefixes", u"$0x10"_s);
    bad("prefix before sign", u"$-10"_s);
    // Only ASCII digits count as digits.
    bad("full-width digits", u"１２"_s);
    bad("Arabic-Indic digit", u"٣"_s);
    bad("Devanagari digit", u"५"_s);
    bad("superscript two", u"²"_s);
    bad("embedded NUL", u"1\u00002"_s);
}

// A good row must give its value. A bad row must throw ConvertError, whose message quotes the text
// and has no final full stop.
void TestStrToInt::convert()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    if (ok) {
        QCOMPARE(StrToInt(text), qint32(value));
        return;
    }
    try {
        const qint32 got = StrToInt(text);
        QFAIL(qPrintable(u"accepted, gave %1"_s.arg(got)));
    } catch (const ConvertError &e) {
        QCOMPARE(e.message(), u"'"_s + text + u"' is not a valid integer value"_s);
    }
}

void TestStrToInt::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << u"0"_s;
    QTest::newRow("positive") << 1558 << u"1558"_s;
    QTest::newRow("negative") << -17 << u"-17"_s;
    QTest::newRow("max") << 2147483647 << u"2147483647"_s;
    QTest::newRow("min") << int(-2147483647 - 1) << u"-2147483648"_s;
}

// Each value must print as expected and must read back to itself.
void TestStrToInt::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
    QCOMPARE(StrToInt(IntToStr(value)), value);
}

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
