#pragma once

#include "drillerror.h"

// Reading a line that the bank does not have.
class ListError : public DrillError
{
public:
    explicit ListError(qint64 index);

    qint64 index() const noexcept { return m_index; }

private:
    qint64 m_index;
};
