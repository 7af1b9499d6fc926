/*
 * Checks the section files line by line against the bank grammar and collects every decoded line
 * into one list. BankChecker::check builds a fresh Walk, which takes the files in section order.
 * For each line, Walk first checks characters and blanks, then feeds the line to a small state
 * machine that expects a task header, then a question, then answers. Task-level checks run when
 * the next header arrives or the file ends, and bank-level counts run after the last file.
 * Problems are capped at kMaxProblems, and reading stops once the cap is reached.
 */
#include "bankchecker.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString kHeaderWord = QStringLiteral("Задание");

QString codeOf(int section, int ordinal)
{
    // Builds the expected code, zero-padding the ordinal to three digits: section 2, ordinal 7
    // gives «2.007».
    return QStringLiteral("%1.%2").arg(section).arg(ordinal, 3, 10, QLatin1Char('0'));
}

// Walks one bank through its lines, collecting problems; one object per check.
class Walk
{
public:
    Walk(const QList<int> &sizes, int lineCount) : m_sizes(sizes), m_lineCount(lineCount) {}

    BankChecker::Result run(const QList<BankFile> &files)
    {
        // With the wrong number of files, nothing is read. One problem is reported, against the
        // last file, or against «bank» when no file was given, and the line list stays empty.
        if (files.size() != m_sizes.size()) {
            add(files.isEmpty() ? QStringLiteral("bank") : files.last().name, 0,
                QStringLiteral("%1 section files given, the bank has %2 sections")
                    .arg(files.size())
                    .arg(m_sizes.size()));
            return std::move(m_result);
        }
        for (int f = 0; f < files.size() && !full(); ++f)
            file(f + 1, files[f]);
        if (full())
            return std::move(m_result);
        // Other tasks may have two or three answers, but the bank's last task is held to three.
        // The check is skipped when no task was ever finished.
        if (m_lastTask.answers != 3 && m_lastTask.line > 0)
            add(m_lastTask.file, m_lastTask.line,
                QStringLiteral("the last task of the bank, %1, must have three answers")
                    .arg(m_lastTask.code));
        // Lines cleared for bad UTF-8 still count, so this total matches the files' own line
        // count.
        if (m_result.lines.size() != m_lineCount)
            add(files.last().name, m_lastLine,
                QStringLiteral("the bank has %1 lines, expected %2")
                    .arg(m_result.lines.size())
                    .arg(m_lineCount));
        return std::move(m_result);
    }

private:
    enum class Expect { Header, Question, Answer };

    struct Task
    {
        QString file;
        QString code;
        int line = 0; // header line, 0 when there is no task yet
        int answers = 0;
        int correct = 0;
    };

    bool full() const { return m_result.problems.size() >= BankChecker::kMaxProblems; }

    void add(const QString &file, int line, const QString &reason)
    {
        if (!full())
            m_result.problems.append({file, line, reason});
    }

    void file(int section, const BankFile &bankFile)
    {
        // State is reset per file: each file restarts task numbering at 1 and begins by expecting
        // a header.
        m_file = bankFile.name;
        m_section = section;
        m_next = 1;
        m_tasks = 0;
        m_expect = Expect::Header;
        m_task = {};

        // A final newline yields an empty last piece, which is dropped. A second trailing newline
        // still leaves an empty line, which gets reported.
        QList<QByteArray> raw = bankFile.content.split('\n');
        if (!raw.isEmpty() && raw.last().isEmpty())
            raw.removeLast(); // the newline that ends the last line
        int no = 0;
        for (const QByteArray &bytes : raw) {
            ++no;
            // A fresh stateless decoder for each line keeps a bad sequence in one line from
            // affecting the next.
            QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString text = decode(bytes);
            if (decode.hasError()) {
                add(m_file, no, QStringLiteral("not valid UTF-8"));
                // A line that fails to decode is kept as an empty string, so line numbers and the
                // list stay aligned; its character checks are skipped.
                text.clear();
            } else {
                characters(no, text);
            }
            m_result.lines.append(text);
            line(no, text);
            if (full())
                return;
        }
        m_lastLine = no;
        endOfFile(no);
        // m_sizes holds one entry per file, as run() checked, so section - 1 is always in range
        // here.
        if (m_tasks != m_sizes[section - 1])
            add(m_file, no,
                QStringLiteral("section %1 holds %2 tasks, expected %3")
                    .arg(section)
                    .arg(m_tasks)
                    .arg(m_sizes[section - 1]));
    }

    void characters(int no, const QString &text)
    {
        if (text.isEmpty()) {
            add(m_file, no, QStringLiteral("empty line"));
            return;
        }
        if (text.contains(u'\r'))
            add(m_file, no, QStringLiteral("carriage return (the files take LF line ends)"));
        if (text.contains(u'\t'))
            add(m_file, no, QStringLiteral("tab character"));
        if (text.startsWith(u' '))
            add(m_file, no, QStringLiteral("blank at the start of the line"));
        if (text.endsWith(u' '))
            add(m_file, no, QStringLiteral("blank at the end of the line"));
        for (QChar c : text) {
            // Carriage returns and tabs are excluded because they were already reported above. The
            // loop stops at the first other bad character, so a line yields at most one such
            // report.
            if (!BankChecker::isAllowedChar(c.unicode()) && c != u'\r' && c != u'\t') {
                add(m_file, no,
                    QStringLiteral("character U+%1 is not allowed")
                        .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
                break;
            }
        }
        // Only a line that starts with the word counts as a header. The word anywhere else is
        // flagged, since the state machine tells headers by their start alone.
        if (!text.startsWith(kHeaderWord) && text.contains(kHeaderWord))
            add(m_file, no, QStringLiteral("the word «Задание» outside a header"));
    }

    void line(int no, const QString &text)
    {
        const bool header = text.startsWith(kHeaderWord);
        switch (m_expect) {
        case Expect::Header:
            if (header) {
                startTask(no, text);
            } else if (m_task.answers == 3 && isMarked(text)) {
                add(m_file, no,
                    QStringLiteral("task %1 has more than three answers").arg(m_task.code));
            } else {
                add(m_file, no, QStringLiteral("expected a task header «Задание {{ S.NNN }}»"));
            }
            return;
        case Expect::Question:
            // A header where a question was expected is reported, but it still starts a new task,
            // so checking resumes in step.
            if (header) {
                add(m_file, no, QStringLiteral("task %1 has no question line").arg(m_task.code));
                startTask(no, text);
                return;
            }
            if (isMarked(text))
                add(m_file, no, QStringLiteral("a question line must not begin with «#» or «?»"));
            // The question line is accepted even when flagged, so the next line is read as an
            // answer.
            m_expect = Expect::Answer;
            return;
        case Expect::Answer:
            if (header) {
                // A header after answers closes the task. Here the answer count can only be 0, 1
                // or 2, because a third answer already switched the state to Header.
                if (m_task.answers < 2) {
                    add(m_file, no,
                        QStringLiteral("task %1 has %2 answer(s), it needs two or three")
                            .arg(m_task.code)
                            .arg(m_task.answers));
                }
                startTask(no, text);
                return;
            }
            answer(no, text);
            return;
        }
    }

    static bool isMarked(const QString &text)
    {
        return text.startsWith(u'#') || text.startsWith(u'?');
    }

    void answer(int no, const QString &text)
    {
        if (!isMarked(text)) {
            add(m_file, no, QStringLiteral("expected an answer line beginning with «#» or «?»"));
        } else if (text.size() < 4 || text[1] != u' ' || text[2] != u' ' || text[3] == u' ') {
            add(m_file, no,
                QStringLiteral(
                    "an answer marker must be followed by exactly two blanks and the text"));
        }
        // The answer counts even when malformed, so the state machine still moves to Header after
        // three answer lines.
        ++m_task.answers;
        if (text.startsWith(u'#'))
            ++m_task.correct;
        if (m_task.answers == 3)
            m_expect = Expect::Header;
    }

    void startTask(int no, const QString &text)
    {
        finishTask();
        static const QRegularExpression form(
            QStringLiteral("^Задание \\{\\{ ([0-9])\\.([0-9]{3}) \\}\\}$"));
        const QRegularExpressionMatch m = form.match(text);
        const QString want = codeOf(m_section, m_next);
        if (!m.hasMatch()) {
            add(m_file, no,
                QStringLiteral("malformed task header, expected «Задание {{ %1 }}»").arg(want));
        } else if (m.captured(1).toInt() != m_section || m.captured(2).toInt() != m_next) {
            add(m_file, no,
                QStringLiteral("task code %1 out of order, expected %2")
                    .arg(text.mid(11, 5), want));
            // Resynchronises on a code from the same section. If 1.007 comes where 1.005 was
            // expected, m_next becomes 7 and then 8, so a following 1.008 passes. A code with
            // another section digit only advances the count by one.
            if (m.captured(1).toInt() == m_section)
                m_next =
                    m.captured(2).toInt(); // pick up from here rather than flag every later task
        }
        // A malformed header still gets the expected code, so later messages can name the task.
        m_task = {m_file, m.hasMatch() ? text.mid(11, 5) : want, no, 0, 0};
        ++m_next;
        ++m_tasks;
        m_expect = Expect::Question;
    }

    void finishTask()
    {
        if (m_task.line == 0)
            return;
        // Exactly one «#» answer is required, and the problem is filed against the header line.
        if (m_task.correct != 1)
            add(m_task.file, m_task.line,
                m_task.correct == 0
                    ? QStringLiteral("task %1 has no correct answer «#»").arg(m_task.code)
                    : QStringLiteral("task %1 has %2 correct answers «#», it needs one")
                          .arg(m_task.code)
                          .arg(m_task.correct));
        m_lastTask = m_task;
        m_task = {};
    }

    void endOfFile(int no)
    {
        // A file that ends after a header with no question, or before a second answer, ends inside
        // an unfinished task.
        if (m_task.line != 0 && (m_expect == Expect::Question || m_task.answers < 2))
            add(m_file, no, QStringLiteral("the file ends inside task %1").arg(m_task.code));
        finishTask();
    }

    const QList<int> &m_sizes;
    int m_lineCount;
    BankChecker::Result m_result;
    QString m_file;
    int m_section = 0;
    int m_next = 1;
    int m_tasks = 0;
    int m_lastLine = 0;
    Expect m_expect = Expect::Header;
    Task m_task;
    Task m_lastTask;
};

} // namespace

bool BankChecker::isAllowedChar(char16_t c)
{
    // Printable ASCII and the Cyrillic block pass, plus the few signs listed below. Everything
    // else is refused, including tabs, line breaks and other whitespace.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0x0400 && c <= 0x04FF))
        return true;
    switch (c) {
    case u'«':
    case u'»':
    case u'…':
    case u'№':
    case u'–':
    case u'°':
    case u'±':
        return true;
    default:
        return false;
    }
}

BankChecker::Result BankChecker::check(const QList<BankFile> &files) const
{
    return Walk(m_sectionSizes, m_lineCount).run(files);
}
