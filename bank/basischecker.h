#pragma once

#include "bankchecker.h"
#include "banktask.h"

#include <QHash>
#include <optional>

// A section's basis file as the build found it: absent while that section's basis is unwritten.
struct BasisFile
{
    QString name;
    std::optional<QByteArray> content;
};

// What the answer sheet needs of the basis files.
struct Basis
{
    QHash<QString, QString> provisions; // by task code
    QList<int> absentSections;          // sections whose file was not there
};

// Holds each present basis file to the bank: one "code<TAB>provision" line per task, in bank
// order, no code missing, repeated or unknown, no empty provision. Only a task whose text is
// still the placeholder may go without a line, so a section can be written part by part.
class BasisChecker
{
public:
    struct Result
    {
        QList<BankProblem> problems; // empty when every present file is sound
        Basis basis;
        QStringList notes; // said once in the build output: absent files, unwritten tasks
    };

    static constexpr int kMaxProblems = BankChecker::kMaxProblems;

    // files[i] belongs to section i + 1.
    Result check(const QList<BankTask> &tasks, const QList<BasisFile> &files) const;
};
