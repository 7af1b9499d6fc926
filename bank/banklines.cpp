#include "banklines.h"

#include "bankdata.h"
#include "listerror.h"

BankLines BankLines::builtIn()
{
    QStringList lines;
    lines.reserve(bankdata::lineCount);
    for (int i = 0; i < bankdata::lineCount; ++i) {
        const int begin = bankdata::offsets[i];
        lines.append(QString::fromRawData(reinterpret_cast<const QChar *>(bankdata::text + begin),
                                          bankdata::offsets[i + 1] - begin));
    }
    return BankLines(std::move(lines));
}

const QString &BankLines::at(qint64 index) const
{
    if (index < 0 || index >= m_lines.size())
        throw ListError(index);
    return m_lines.at(index);
}
