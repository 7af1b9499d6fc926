// Build step: checks the section files and, when they are sound, writes them out as a C++
// source that holds the bank as UTF-16 data, so the program never reads a file at run time.
// With --sheet it also checks the basis files and writes the answer sheet (sheetstep.h).
#include "bankchecker.h"
#include "banksource.h"
#include "sheetstep.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Prints the command form to stderr and returns exit status 2, which sets it apart from the 1 used
// when a file or the bank fails.
int usage()
{
    std::fputs("usage: drill_bankcheck --sections N,N,... --lines N [--out FILE.cpp]\n"
               "                       [--basis DIR --sheet FILE.html] SECTION_FILE...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QList<int> sizes;
    int lineCount = -1;
    QString out;
    QString basisDir;
    QString sheet;
    QList<BankFile> files;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option takes the next argument as its value only when one follows. An option given
        // last falls through, is treated as a file name and then fails to open.
        if ((a == u"--sections" || a == u"--lines" || a == u"--out" || a == u"--basis" ||
             a == u"--sheet") &&
            i + 1 < args.size()) {
            const QString value = args[++i];
            if (a == u"--out") {
                out = value;
            } else if (a == u"--basis") {
                basisDir = value;
            } else if (a == u"--sheet") {
                sheet = value;
            } else if (a == u"--lines") {
                bool ok = false;
                lineCount = value.toInt(&ok);
                if (!ok)
                    return usage();
            } else {
                // --sections is a comma list of task counts, one per section. Its length is the
                // number of sections, and so the number of files expected.
                for (const QString &part : value.split(u',')) {
                    bool ok = false;
                    sizes.append(part.trimmed().toInt(&ok));
                    if (!ok)
                        return usage();
                }
            }
            continue;
        }
        // Any other argument is a section file, read whole; the order in which files are given is
        // section order.
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s:0: cannot read the file: %s\n", qPrintable(a),
                         qPrintable(f.errorString()));
            return 1;
        }
        files.append({a, f.readAll()});
    }
    // --basis and --sheet must be given together or not at all.
    if (sizes.isEmpty() || lineCount < 0 || files.isEmpty() ||
        basisDir.isEmpty() != sheet.isEmpty())
        return usage();

    const BankChecker::Result result = BankChecker(sizes, lineCount).check(files);
    if (reportProblems(result.problems, "the bank is broken", "nothing built"))
        return 1;
    if (!out.isEmpty()) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves any earlier source in place.
        QSaveFile f(out);
        if (!f.open(QIODevice::WriteOnly) || f.write(bankSource(result.lines)) < 0 || !f.commit()) {
            std::fprintf(stderr, "%s:0: cannot write the file\n", qPrintable(out));
            return 1;
        }
    }
    // The answer sheet is written only after the bank has passed, and it is built from the same
    // checked lines.
    if (!sheet.isEmpty())
        return writeAnswerSheet(result.lines, int(sizes.size()), basisDir, sheet);
    return 0;
}
