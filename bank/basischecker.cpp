/*
 * Checks each section's basis file, one «code<TAB>provision» line per task, against the tasks of
 * the checked bank, and gathers the provisions for the answer sheet. Walk takes the files in
 * section order. For each file it first parses every line and drops codes that are not tasks of
 * that section. It then walks the kept rows against the section's tasks in bank order to report
 * duplicates, out-of-order codes and missing tasks. Placeholder tasks without a line go into a
 * note instead of a problem, and a file without content marks its section absent.
 */
#include "basischecker.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

class Walk
{
public:
    explicit Walk(const QList<BankTask> &tasks) : m_tasks(tasks) {}

    BasisChecker::Result run(const QList<BasisFile> &files)
    {
        for (int f = 0; f < files.size() && !full(); ++f)
            file(f + 1, files[f]);
        return std::move(m_result);
    }

private:
    bool full() const { return m_result.problems.size() >= BasisChecker::kMaxProblems; }

    void add(int line, const QString &reason)
    {
        if (!full())
            m_result.problems.append({m_name, line, reason});
    }

    struct Row
    {
        int line;
        QString code;
        QString provision;
        bool sound; // false: reported, but its code still holds its place
    };

    void file(int section, const BasisFile &basisFile)
    {
        m_name = basisFile.name;
        m_want.clear();
        for (const BankTask &t : m_tasks)
            if (t.section() == section)
                m_want.append(&t);
        // A file without content is not a fault. The section is recorded as absent and a note is
        // added, so the sheet prints that section without bases.
        if (!basisFile.content) {
            m_result.basis.absentSections.append(section);
            m_result.notes.append(
                QStringLiteral("%1: absent; section %2 goes on the answer sheet without its basis")
                    .arg(m_name, QString::number(section)));
            return;
        }

        // Remembers where this file's problems begin, so that only they are re-sorted below.
        const qsizetype firstProblem = m_result.problems.size();
        QHash<QString, int> index;
        for (int i = 0; i < m_want.size(); ++i)
            index.insert(m_want[i]->code, i);

        // Read every line first: a code that is only out of place must not also count as missing.
        QList<Row> rows;
        QSet<QString> present;
        QList<QByteArray> raw = basisFile.content->split('\n');
        if (!raw.isEmpty() && raw.last().isEmpty())
            raw.removeLast();
        for (int no = 1; no <= raw.size(); ++no) {
            std::optional<Row> row = parse(no, raw[no - 1]);
            if (!row)
                continue;
            if (!index.contains(row->code)) {
                add(no, QStringLiteral("«%1» is no task of section %2")
                            .arg(row->code, QString::number(section)));
                continue;
            }
            present.insert(row->code);
            rows.append(*row);
        }

        QHash<QString, int> seenOn;
        int next = 0; // index in m_want of the task the next line should name
        int unwritten = 0;
        // Reports the tasks skipped between next and end. A code that appears later is left to the
        // out-of-order check, and a placeholder task is only counted.
        const auto missingUpTo = [&](int end, int line) {
            for (; next < end; ++next) {
                const BankTask &t = *m_want[next];
                if (present.contains(t.code))
                    continue; // it comes later, and is reported there as out of order
                if (t.isPlaceholder())
                    ++unwritten;
                else
                    add(line, QStringLiteral("task %1 has no basis line").arg(t.code));
            }
        };
        for (const Row &row : rows) {
            if (full())
                break;
            if (seenOn.contains(row.code)) {
                add(row.line, QStringLiteral("task %1 twice, first on line %2")
                                  .arg(row.code)
                                  .arg(seenOn[row.code]));
                continue;
            }
            seenOn.insert(row.code, row.line);
            const int at = index[row.code];
            if (at < next) {
                add(row.line, QStringLiteral("task %1 out of order: it comes before %2 in the bank")
                                  .arg(row.code, m_want[next - 1]->code));
            } else {
                missingUpTo(at, row.line);
                next = at + 1;
            }
            // Even a row reported as out of order gives its provision, as long as its form was
            // sound.
            if (row.sound)
                m_result.basis.provisions.insert(row.code, row.provision);
        }
        // Tasks still missing after the last row are reported one line past the end of the file.
        missingUpTo(int(m_want.size()), int(raw.size()) + 1);
        // The form is read before the order: put this file's problems back in line order.
        std::stable_sort(
            m_result.problems.begin() + firstProblem, m_result.problems.end(),
            [](const BankProblem &a, const BankProblem &b) { return a.line < b.line; });
        if (unwritten > 0)
            m_result.notes.append(
                QStringLiteral("%1: %2 task(s) of section %3 not written yet, without a basis line")
                    .arg(m_name, QString::number(unwritten), QString::number(section)));
    }

    // One line's form; the code is held to the bank by the caller. A line with a fault keeps
    // its code where one can be read, so the fault is not reported again as a missing task.
    std::optional<Row> parse(int no, const QByteArray &bytes)
    {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decode(bytes);
        bool sound = true;
        const auto fault = [&](const QString &reason) {
            // Only the first fault on a line is reported; later faults just keep the row unsound.
            if (sound)
                add(no, reason);
            sound = false;
        };
        if (decode.hasError())
            fault(QStringLiteral("not valid UTF-8"));
        // The carriage return is cut off so that the rest of the line can still be parsed.
        if (text.endsWith(u'\r')) {
            fault(QStringLiteral("carriage return (the files take LF line ends)"));
            text.chop(1);
        }
        if (text.isEmpty()) {
            fault(QStringLiteral("empty line"));
            return std::nullopt;
        }
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0) {
            fault(QStringLiteral("expected «code<TAB>provision»"));
            return std::nullopt;
        }
        // The code is everything before the first tab, and the provision is everything after it.
        Row row{no, text.left(tab), text.mid(tab + 1), false};
        if (row.provision.trimmed().isEmpty())
            fault(QStringLiteral("empty provision for %1").arg(row.code));
        else if (row.provision.contains(u'\t'))
            fault(QStringLiteral("a second tab in the line of %1").arg(row.code));
        else if (row.provision != row.provision.trimmed())
            fault(
                QStringLiteral("blank at the start or end of the provision for %1").arg(row.code));
        row.sound = sound;
        return row;
    }

    const QList<BankTask> &m_tasks;
    BasisChecker::Result m_result;
    QString m_name;
    QList<const BankTask *> m_want; // the section's tasks in bank order
};

} // namespace

BasisChecker::Result BasisChecker::check(const QList<BankTask> &tasks,
                                         const QList<BasisFile> &files) const
{
    return Walk(tasks).run(files);
}
