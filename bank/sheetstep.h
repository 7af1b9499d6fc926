#pragma once

#include "bankchecker.h"

#include <QString>
#include <QStringList>

// The build step after the bank check: reads basisDir/sectionN.tsv for each of the bank's
// sections, holds them to the checked bank, and writes the answer sheet. Faults go to stderr
// as "file:line: reason"; absent files and unwritten tasks are said once on stdout.
// Returns the tool's exit status.
int writeAnswerSheet(const QStringList &bankLines, int sections, const QString &basisDir,
                     const QString &sheetFile);

// Prints each problem as "file:line: reason" and, if there were any, one closing line
// "<what>: N problem(s) shown, <outcome>". Returns whether there were any.
bool reportProblems(const QList<BankProblem> &problems, const char *what, const char *outcome);
