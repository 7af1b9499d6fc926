#pragma once

#include <QString>

// Text to a signed 32-bit integer: leading U+0020 blanks, an optional sign, then decimal digits
// or hexadecimal ones after "$", "x", "X", "0x" or "0X", and nothing after. Decimal values must
// fit in 32 bits; hexadecimal ones may have up to eight significant digits and are read as a
// 32-bit pattern, which a minus sign negates with wrap-around. Anything else throws ConvertError.
qint32 StrToInt(const QString &text);

// Decimal, no leading zeros, a minus sign for negatives.
QString IntToStr(qint32 value);
