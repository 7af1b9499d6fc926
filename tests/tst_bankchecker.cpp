// The build's bank checker: one small broken bank per rule, each rejected at the right place.
#include "bankchecker.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A sound bank of shape 2, 1, 1, 1 tasks: 24 lines.
const QByteArray kSection1 = "Задание {{ 1.001 }}\n"
                             "Вопрос первый?\n"
                             "?  нет\n"
                             "#  да\n"
                             "Задание {{ 1.002 }}\n"
                             "Вопрос второй «о земле» № 2, 1–3 °C ± 1…\n"
                             "#  один\n"
                             "?  два\n"
                             "?  три\n";

// Feeds BankChecker small four-file banks and checks what it reports. A sound bank passes and
// yields its 24 lines; each table row swaps one section for an edited copy and requires a given
// first problem, with its file, 1-based line and reason. A wrong expected total is reported once,
// against the last line of section 4, and a file full of faults is cut off at kMaxProblems. task()
// writes a five-line task whose second of three answers is correct, soundBank() joins the fixture
// files, and check() fixes the expected sizes at 2, 1, 1 and 1 tasks.
QByteArray task(const QByteArray &code)
{
    return "Задание {{ " + code + " }}\nВопрос " + code + "?\n?  а\n#  б\n?  в\n";
}

// Section 1 has nine lines and each other file five, which gives the 24 lines check() expects by
// default.
QList<BankFile> soundBank()
{
    return {{u"section1.txt"_s, kSection1},
            {u"section2.txt"_s, task("2.001")},
            {u"section3.txt"_s, task("3.001")},
            {u"section4.txt"_s, task("4.001")}};
}

// Callers pass -1 for lines when the total is not what they test.
BankChecker::Result check(const QList<BankFile> &files, int lines = 24)
{
    return BankChecker({2, 1, 1, 1}, lines).check(files);
}

} // namespace

class TestBankChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soundBankPasses();
    void brokenBankRejected_data();
    void brokenBankRejected();
    void wrongLineCountRejected();
    void stopsAfterTheFirstProblems();
};

void TestBankChecker::soundBankPasses()
{
    const BankChecker::Result r = check(soundBank());
    QCOMPARE(r.problems.size(), 0);
    QCOMPARE(r.lines.size(), 24);
    QCOMPARE(r.lines[5], u"Вопрос второй «о земле» № 2, 1–3 °C ± 1…"_s);
    QCOMPARE(r.lines[23], u"?  в"_s);

    // A file without a newline after its last line is read the same.
    QList<BankFile> files = soundBank();
    // Drops the final newline of section 4, so its last line ends the file.
    files[3].content.chop(1);
    QCOMPARE(check(files).problems.size(), 0);
}

void TestBankChecker::brokenBankRejected_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    // replace() changes every occurrence of the text; the assert stops a row from quietly testing
    // the unedited fixture if its text goes missing, in builds where Q_ASSERT is active.
    const auto s1 = [](const QByteArray &from, const QByteArray &to) {
        QByteArray c = kSection1;
        Q_ASSERT(c.contains(from));
        return c.replace(from, to);
    };
    QTest::newRow("header form") << 1 << s1("{{ 1.001 }}", "{{ 1.1 }}") << 1
                                 << u"malformed task header, expected «Задание {{ 1.001 }}»"_s;
    QTest::newRow("header with extra text")
        << 1 << s1("{{ 1.002 }}", "{{ 1.002 }} ок") << 5
        << u"malformed task header, expected «Задание {{ 1.002 }}»"_s;
    QTest::newRow("code skips") << 1 << s1("1.002", "1.003") << 5
                                << u"task code 1.003 out of order, expected 1.002"_s;
    QTest::newRow("code of another section")
        << 2 << task("3.001") << 1 << u"task code 3.001 out of order, expected 2.001"_s;
    QTest::newRow("section too small") << 1 << kSection1.left(kSection1.indexOf("Задание {{ 1.002"))
                                       << 4 << u"section 1 holds 1 tasks, expected 2"_s;
    // Two five-line tasks make ten lines, and the count is reported at the last one.
    QTest::newRow("section too big")
        << 4 << task("4.001") + task("4.002") << 10 << u"section 4 holds 2 tasks, expected 1"_s;
    QTest::newRow("question with marker") << 1 << s1("Вопрос первый?", "#Вопрос первый?") << 2
                                          << u"a question line must not begin with «#» or «?»"_s;
    QTest::newRow("no question line") << 1 << s1("Вопрос первый?\n?  нет\n#  да\n", "") << 2
                                      << u"task 1.001 has no question line"_s;
    QTest::newRow("one answer") << 1 << s1("?  нет\n", "") << 4
                                << u"task 1.001 has 1 answer(s), it needs two or three"_s;
    QTest::newRow("four answers") << 1 << s1("?  три\n", "?  три\n?  четыре\n") << 10
                                  << u"task 1.002 has more than three answers"_s;
    QTest::newRow("stray line after answers") << 1 << s1("?  три\n", "?  три\nещё строка\n") << 10
                                              << u"expected a task header «Задание {{ S.NNN }}»"_s;
    QTest::newRow("answer without marker")
        << 1 << s1("?  нет", "нет") << 3 << u"expected an answer line beginning with «#» or «?»"_s;
    QTest::newRow("one blank after marker")
        << 1 << s1("#  да", "# да") << 4
        << u"an answer marker must be followed by exactly two blanks and the text"_s;
    QTest::newRow("three blanks after marker")
        << 1 << s1("#  да", "#   да") << 4
        << u"an answer marker must be followed by exactly two blanks and the text"_s;
    // The text left after the marker is two blanks, so the trailing-blank rule is the one
    // reported.
    QTest::newRow("marker with no text")
        << 1 << s1("#  да", "#  ") << 4 << u"blank at the end of the line"_s;
    QTest::newRow("no correct answer")
        << 1 << s1("#  один", "?  один") << 5 << u"task 1.002 has no correct answer «#»"_s;
    QTest::newRow("two correct answers") << 1 << s1("?  два", "#  два") << 5
                                         << u"task 1.002 has 2 correct answers «#», it needs one"_s;
    // The two-answer shape is allowed elsewhere, but the single task here is the bank's last; the
    // fault is placed at its header.
    QTest::newRow("last task with two answers")
        << 4 << QByteArray("Задание {{ 4.001 }}\nВопрос?\n?  а\n#  б\n") << 1
        << u"the last task of the bank, 4.001, must have three answers"_s;
    // The file stops after the question, and the problem is placed on that last line, 2.
    QTest::newRow("file ends in a task") << 4 << QByteArray("Задание {{ 4.001 }}\nВопрос?\n") << 2
                                         << u"the file ends inside task 4.001"_s;
    QTest::newRow("header word in a question") << 1 << s1("Вопрос первый?", "Это Задание первое?")
                                               << 2 << u"the word «Задание» outside a header"_s;
    QTest::newRow("header word in an answer")
        << 1 << s1("?  два", "?  Задание два") << 8 << u"the word «Задание» outside a header"_s;
    QTest::newRow("tab") << 1 << s1("Вопрос первый?", "Вопрос\tпервый?") << 2 << u"tab character"_s;
    QTest::newRow("empty line") << 1 << s1("#  да\n", "#  да\n\n") << 5 << u"empty line"_s;
    QTest::newRow("leading blank")
        << 1 << s1("Вопрос первый?", " Вопрос первый?") << 2 << u"blank at the start of the line"_s;
    QTest::newRow("trailing blank")
        << 1 << s1("Вопрос первый?", "Вопрос первый? ") << 2 << u"blank at the end of the line"_s;
    QTest::newRow("typographic quotes") << 1 << s1("Вопрос первый?", "Вопрос “первый”?") << 2
                                        << u"character U+201C is not allowed"_s;
    QTest::newRow("em dash") << 1 << s1("Вопрос первый?", "Вопрос — первый?") << 2
                             << u"character U+2014 is not allowed"_s;
    // The byte 0xff never occurs in valid UTF-8.
    QTest::newRow("not UTF-8") << 1 << s1("Вопрос первый?", "Вопрос \xff?") << 2
                               << u"not valid UTF-8"_s;
    QTest::newRow("CR LF line ends") << 1 << s1("Вопрос первый?\n", "Вопрос первый?\r\n") << 2
                                     << u"carriage return (the files take LF line ends)"_s;
}

void TestBankChecker::brokenBankRejected()
{
    QFETCH(int, section);
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QString, reason);

    QList<BankFile> files = soundBank();
    files[section - 1].content = content;
    const BankChecker::Result r = check(files, -1); // the line count is not under test here
    QVERIFY(!r.problems.isEmpty());
    // Only the first problem is held to the table; an edit may set off further problems after it.
    const BankProblem &first = r.problems.first();
    QCOMPARE(first.reason, reason);
    QCOMPARE(first.file, u"section%1.txt"_s.arg(section));
    QCOMPARE(first.line, line);
    QCOMPARE(first.toString(), u"section%1.txt:%2: %3"_s.arg(section).arg(line).arg(reason));
}

void TestBankChecker::wrongLineCountRejected()
{
    const BankChecker::Result r = check(soundBank(), 25);
    QCOMPARE(r.problems.size(), 1);
    QCOMPARE(r.problems[0].toString(), u"section4.txt:5: the bank has 24 lines, expected 25"_s);
}

void TestBankChecker::stopsAfterTheFirstProblems()
{
    QList<BankFile> files = soundBank();
    // One hundred empty lines, with problems reported two per line, reach the cap at line
    // kMaxProblems / 2, and nothing after that is reported.
    files[0].content = QByteArray("\n").repeated(100);
    const BankChecker::Result r = check(files);
    QCOMPARE(r.problems.size(), BankChecker::kMaxProblems);
    QCOMPARE(r.problems.last().line, BankChecker::kMaxProblems / 2);
}

QTEST_GUILESS_MAIN(TestBankChecker)
#include "tst_bankchecker.moc"
