#pragma once

#include <QtGlobal>

// 32-bit two's-complement addition that wraps (2147483647 + 1 = -2147483648) without the
// undefined behaviour of signed overflow.
constexpr qint32 wrapAdd(qint32 a, qint32 b)
{
    return qint32(quint32(a) + quint32(b));
}
