/*
 * Reads text as a qint32 in one left-to-right pass: skip leading spaces, take an optional sign,
 * detect a hex prefix, then build an unsigned magnitude that the sign finally negates. Any broken
 * rule throws ConvertError carrying the whole text.
 */
#include "strtoint.h"

#include "converterror.h"

namespace {

// Returns -1 for any non-hex character; the hex loop treats that as an error.
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

qint32 StrToInt(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Text with nothing after the blanks, sign or prefix, such as "", "  -" or "0x", is refused.
    if (i == n)
        throw ConvertError(text);

    quint32 magnitude = 0;
    if (hex) {
        // Leading zeros are not counted, so "0x000000001" is accepted while nine significant
        // digits throw. Eight digits never overflow the 32-bit magnitude.
        int significant = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i].unicode());
            if (d < 0)
                throw ConvertError(text);
            if (significant > 0 || d != 0) {
                if (++significant > 8)
                    throw ConvertError(text);
            }
            magnitude = magnitude * 16 + quint32(d);
        }
    } else {
        // With limit 2147483647, magnitude 214748364 and d 8, (limit - d) / 10 is 214748363, so
        // the loop throws before overflowing. With d 7 it accepts 2147483647.
        const quint32 limit = negative ? 2147483648u : 2147483647u;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                throw ConvertError(text);
            const quint32 d = c - u'0';
            if (magnitude > (limit - d) / 10)
                throw ConvertError(text);
            magnitude = magnitude * 10 + d;
        }
    }
    // Negating in unsigned arithmetic gives -2147483648 for both "-2147483648" and "-$80000000"
    // without signed overflow.
    return qint32(negative ? 0u - magnitude : magnitude);
}

QString IntToStr(qint32 value)
{
    return QString::number(value);
}
