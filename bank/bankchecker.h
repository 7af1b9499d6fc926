#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One broken line of a section file, as the build reports it: "file:line: reason".
struct BankProblem
{
    QString file;
    int line = 0; // 1-based
    QString reason;

    QString toString() const { return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason); }
};

// A section file as read from disk: its name for the messages and its raw bytes.
struct BankFile
{
    QString name;
    QByteArray content;
};

// Holds the section files to the bank's grammar and to the shape the engine relies on
// (sections in order, fixed sizes, headers, questions, two or three answers, one "#").
class BankChecker
{
public:
    struct Result
    {
        QList<BankProblem> problems; // empty when the bank is sound
        QStringList lines;           // the whole bank, in order
    };

    // Stop after this many problems: the first ones are what a maintainer needs.
    static constexpr int kMaxProblems = 20;

    BankChecker(QList<int> sectionSizes, int lineCount)
        : m_sectionSizes(std::move(sectionSizes)), m_lineCount(lineCount)
    {}

    // One file per section, in section order.
    Result check(const QList<BankFile> &files) const;

    static bool isAllowedChar(char16_t c);

private:
    QList<int> m_sectionSizes;
    int m_lineCount;
};
