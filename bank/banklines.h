#pragma once

#include <QString>
#include <QStringList>

// The bank as an ordered list of lines, indexed from 0. Nothing changes it once built.
class BankLines
{
public:
    BankLines() = default;
    explicit BankLines(QStringList lines)
        : m_lines(std::move(lines)), m_count(qint32(m_lines.size()))
    {}

    // The bank compiled into the program. No list is built: each line read is a QString over
    // the static storage, made on demand, so start-up pays nothing for the bank's size.
    static BankLines builtIn();

    qint32 count() const noexcept { return m_count; }

    // Throws ListError for an index outside 0 .. count() - 1.
    QString at(qint64 index) const;

private:
    QStringList m_lines;              // a bank given as a list (fixtures, tools)
    const char16_t *m_text = nullptr; // or the built-in one
    const int *m_offsets = nullptr;
    qint32 m_count = 0;
};
