#pragma once

#include <QString>
#include <QStringList>

// The bank as an ordered list of lines, indexed from 0. Nothing changes it once built.
class BankLines
{
public:
    BankLines() = default;
    explicit BankLines(QStringList lines) : m_lines(std::move(lines)) {}

    // The bank compiled into the program; the lines point into static storage, nothing is copied.
    static BankLines builtIn();

    qint32 count() const noexcept { return qint32(m_lines.size()); }

    // Throws ListError for an index outside 0 .. count() - 1.
    const QString &at(qint64 index) const;

private:
    QStringList m_lines;
};
