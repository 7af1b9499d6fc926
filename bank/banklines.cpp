/*
 * Serves bank lines either from a list or from the generated static arrays. For the arrays, line i
 * spans offsets i to i + 1 and is wrapped without copying.
 */
#include "banklines.h"

#include "bankdata.h"
#include "listerror.h"

BankLines BankLines::builtIn()
{
    BankLines bank;
    bank.m_text = bankdata::text;
    bank.m_offsets = bankdata::offsets;
    bank.m_count = bankdata::lineCount;
    return bank;
}

QString BankLines::at(qint64 index) const
{
    if (index < 0 || index >= m_count)
        throw ListError(index);
    if (!m_text)
        return m_lines.at(index);
    const int begin = m_offsets[index];
    return QString::fromRawData(reinterpret_cast<const QChar *>(m_text + begin),
                                m_offsets[index + 1] - begin);
}
