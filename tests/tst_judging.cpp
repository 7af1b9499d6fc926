// Judging a clicked answer and counting it in the tallies.
#include "converterror.h"
#include "fakewindow.h"
#include "quizengine.h"
#include "realbank.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Numbers 1 and 2 click their own slots; any other number clicks the third.
void click(QuizEngine &e, int slot)
{
    switch (slot) {
    case 1:
        e.RadioButton1Click();
        break;
    case 2:
        e.RadioButton2Click();
        break;
    default:
        e.RadioButton3Click();
        break;
    }
}

} // namespace

// Tests of the slot clicks: a slot's tag picks the verdict, the verdict is shown, and the matching
// tally label is raised by one.
class TestJudging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data();
    void verdict();
    void firstTaskDrill();
    void everyClickCounts();
    void talliesSurviveRewindAndGoTo();
    void nonIntegerTallyFailsAfterTheVerdict_data();
    void nonIntegerTallyFailsAfterTheVerdict();
    void tallyWrapsAtTheTop();

private:
    RealBank bank;
};

void TestJudging::verdict_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QStringList>("log");

    // Tally 0 counts correct answers and tally 1 wrong ones.
    const QStringList right = {u"message:Правильно"_s, u"tally0:1"_s};
    const QStringList wrong = {u"message:Не правильно"_s, u"tally1:1"_s};
    for (int slot = 1; slot <= 3; ++slot) {
        // Tag 1 marks the correct answer and tag 0 a wrong one.
        QTest::addRow("slot %d correct", slot) << slot << 1 << right;
        // Every slot says so when the answer is wrong, the first one included.
        QTest::addRow("slot %d wrong", slot) << slot << 0 << wrong;
        // A marker the engine never sets judges nothing.
        QTest::addRow("slot %d odd marker", slot) << slot << 2 << QStringList();
    }
}

void TestJudging::verdict()
{
    QFETCH(int, slot);
    QFETCH(int, tag);
    QFETCH(QStringList, log);
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    // No FormCreate or press is needed: only the clicked slot's tag decides the verdict.
    w.slot[slot].tag = tag;
    click(e, slot);
    QCOMPARE(w.log, log); // the verdict first, the tally once it is closed
}

void TestJudging::firstTaskDrill()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    // After one press task 1.001 is shown, and its second slot is correct. Clicks on 2, 3 and 1
    // therefore raise tally 0 once and tally 1 twice.
    e.Button1Click();
    e.RadioButton2Click();
    QCOMPARE(w.tally[0], u"1"_s);
    e.RadioButton3Click();
    QCOMPARE(w.tally[1], u"1"_s);
    e.RadioButton1Click();
    QCOMPARE(w.tally[1], u"2"_s);
    QCOMPARE(w.messages, QStringList({u"Правильно"_s, u"Не правильно"_s, u"Не правильно"_s}));
}

// Answers are never locked: each click counts again, and the tally is read back from the label's
// text, so 41 becomes 42.
void TestJudging::everyClickCounts()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.Button1Click();
    for (int i = 0; i < 3; ++i)
        e.RadioButton2Click();
    QCOMPARE(w.tally[0], u"3"_s);
    w.tally[1] = u"41"_s;
    e.RadioButton1Click();
    QCOMPARE(w.tally[1], u"42"_s);
}

void TestJudging::talliesSurviveRewindAndGoTo()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    w.entry = u"1557"_s;
    e.Button2Click();
    e.Button1Click(); // the last task, then the rewind
    QCOMPARE(w.messages.last(), u"Конец"_s);
    e.RadioButton1Click(); // still the last task's answers
    const QString green = w.tally[0], red = w.tally[1];
    // Exactly one of the two tallies went up by one.
    QCOMPARE(green.toInt() + red.toInt(), 1);

    // cppcheck-suppress redundantAssignment ; the go-to reads it through the window
    w.entry = u"5"_s;
    e.Button2Click();
    // Neither the go-to nor the next press resets the tallies.
    e.Button1Click();
    QCOMPARE(w.tally[0], green);
    QCOMPARE(w.tally[1], red);
    e.RadioButton1Click();
    QCOMPARE(w.tally[0].toInt() + w.tally[1].toInt(), 2);
}

void TestJudging::nonIntegerTallyFailsAfterTheVerdict_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("correct") << 1 << u"Правильно"_s;
    QTest::newRow("wrong") << 0 << u"Не правильно"_s;
}

// The verdict message goes out before the tally text is converted. A non-integer tally then throws
// ConvertError, and both labels keep their text.
void TestJudging::nonIntegerTallyFailsAfterTheVerdict()
{
    QFETCH(int, tag);
    QFETCH(QString, verdict);
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    w.tally[0] = w.tally[1] = u"семь"_s;
    w.slot[3].tag = tag;
    try {
        e.RadioButton3Click();
        QFAIL("the tally was read without an error");
    } catch (const ConvertError &err) {
        QCOMPARE(err.message(), u"'семь' is not a valid integer value"_s);
    }
    QCOMPARE(w.messages, QStringList{verdict});
    QCOMPARE(w.tally[0], u"семь"_s);
    QCOMPARE(w.tally[1], u"семь"_s);
}

// The tally is raised as a 32-bit int, so 2147483647 plus one comes back as -2147483648.
void TestJudging::tallyWrapsAtTheTop()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    w.tally[0] = u"2147483647"_s;
    w.slot[1].tag = 1;
    e.RadioButton1Click();
    QCOMPARE(w.tally[0], u"-2147483648"_s);
}

QTEST_GUILESS_MAIN(TestJudging)
#include "tst_judging.moc"
