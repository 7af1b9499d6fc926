/*
 * Reads each section's basis file, holds them to the split bank through BasisChecker, and only
 * when nothing is broken prints the notes and writes the answer sheet.
 */
#include "sheetstep.h"

#include "answersheet.h"
#include "basischecker.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

bool reportProblems(const QList<BankProblem> &problems, const char *what, const char *outcome)
{
    for (const BankProblem &p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p.toString()));
    if (problems.isEmpty())
        return false;
    std::fprintf(stderr, "%s: %lld problem(s) shown, %s\n", what,
                 static_cast<long long>(problems.size()), outcome);
    return true;
}

int writeAnswerSheet(const QStringList &bankLines, int sections, const QString &basisDir,
                     const QString &sheetFile)
{
    QList<BasisFile> files;
    // Counting from 1 keeps files[i] as section i + 1, the order check() expects.
    for (int n = 1; n <= sections; ++n) {
        const QString name = QDir(basisDir).filePath(QStringLiteral("section%1.tsv").arg(n));
        QFile f(name);
        // A missing file is recorded as absent rather than failing, so a section may stay
        // unwritten.
        if (!f.exists()) {
            files.append({name, std::nullopt});
            continue;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s:0: cannot read the file: %s\n", qPrintable(name),
                         qPrintable(f.errorString()));
            return 1;
        }
        files.append({name, f.readAll()});
    }

    const QList<BankTask> tasks = BankTask::split(bankLines);
    const BasisChecker::Result result = BasisChecker().check(tasks, files);
    // Any problem stops here with status 1, before notes or sheet are written.
    if (reportProblems(result.problems, "the basis is broken", "no answer sheet"))
        return 1;
    for (const QString &note : result.notes)
        std::printf("%s\n", qPrintable(note));

    QSaveFile f(sheetFile);
    // QSaveFile replaces the sheet only when commit() succeeds, so a failed write leaves the
    // previous sheet intact.
    if (!f.open(QIODevice::WriteOnly) || f.write(AnswerSheet::html(tasks, result.basis)) < 0 ||
        !f.commit()) {
        std::fprintf(stderr, "%s:0: cannot write the file\n", qPrintable(sheetFile));
        return 1;
    }
    return 0;
}
