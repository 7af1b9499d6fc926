#pragma once

#include "drillerror.h"

// A text that StrToInt does not accept.
class ConvertError : public DrillError
{
public:
    explicit ConvertError(const QString &text)
        : DrillError(u'\'' + text + QStringLiteral("' is not a valid integer value"))
    {}
};
