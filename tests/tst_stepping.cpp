// Stepping through the bank with "Следующий вопрос", against the real bank and small fixtures.
#include "fakewindow.h"
#include "listerror.h"
#include "quizengine.h"
#include "realbank.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Each test builds a QuizEngine over the real bank's lines or a small fixture, with a FakeWindow.
// It calls the engine's handlers directly, then reads what the engine wrote into the fake window's
// fields and log.
class TestStepping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formCreateResetsAndHides();
    void firstPress();
    void twoAnswerTaskLeavesThirdSlotHidden();
    void walkWholeBankAndRewind();
    void pressOffTheBankFails();
    void runningNumberWraps();
    void taskWithoutCorrectAnswer();
    void bankEndingInTwoAnswerTaskFailsAtThirdRead();
    void cursorOffHeaderIsNotCorrected();

private:
    RealBank bank;
};

// FormCreate resets both counters from any value and hides slots 1, 2 and 3 in that order. It
// writes nothing to the question or the entry, and shows 0 in the first tally.
void TestStepping::formCreateResetsAndHides()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.n_str = 40;
    e.n_vopr = 9;
    e.FormCreate();
    QCOMPARE(e.n_str, 0);
    QCOMPARE(e.n_vopr, 0);
    QCOMPARE(w.log, QStringList({u"hide:1"_s, u"hide:2"_s, u"hide:3"_s}));
    QVERIFY(w.question.isEmpty() && w.entry.isEmpty());
    QCOMPARE(w.tally[0], u"0"_s);
}

void TestStepping::firstPress()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    e.Button1Click();

    QCOMPARE(w.question, u"1 "_s + bank.lines.at(1));
    QVERIFY(w.question.startsWith(u"1 В соответствии с положениями Земельного кодекса"_s));
    // The slot text drops only the marker character, so the two blanks after it stay.
    QCOMPARE(w.slot[1].text,
             u"  часть поверхности земли (в том числе поверхностный почвенный слой), "
             u"границы которой описаны и удостоверены в установленном порядке "
             u"уполномоченным государственным органом"_s);
    QCOMPARE(w.slot[2].text, bank.lines.at(3).mid(1));
    QCOMPARE(w.slot[3].text, bank.lines.at(4).mid(1));
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(w.slot[n].visible);
        QVERIFY(!w.slot[n].checked);
        QCOMPARE(w.slot[n].height, 77.0f);
    }
    QCOMPARE(w.slot[1].tag, 0);
    // Of the three answers, only the second is marked correct.
    QCOMPARE(w.slot[2].tag, 1);
    QCOMPARE(w.slot[3].tag, 0);
    // The entry is preset to the next running number.
    QCOMPARE(w.entry, u"2"_s);
    QCOMPARE(e.n_str, 5);
    QCOMPARE(e.n_vopr, 1);
    QVERIFY(w.messages.isEmpty());
}

void TestStepping::twoAnswerTaskLeavesThirdSlotHidden()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    // Eight presses reach the eighth task, which has only two answers.
    for (int i = 0; i < 8; ++i)
        e.Button1Click();
    QCOMPARE(w.question,
             u"8 Относятся ли земельные участки, участки недр и все, что прочно связано с "
             u"землей к недвижимому имуществу?"_s);
    QCOMPARE(w.slot[1].text, u"  нет"_s);
    QCOMPARE(w.slot[2].text, u"  да"_s);
    QVERIFY(w.slot[1].visible && w.slot[2].visible);
    QVERIFY(!w.slot[3].visible);
    QCOMPARE(w.slot[3].tag, 0);
    // After a two-answer task, the cursor skips just its header, question and two answers, and
    // lands on 1.009's header.
    QCOMPARE(e.n_str, 39);
    QCOMPARE(bank.lines.at(39), u"Задание {{ 1.009 }}"_s);
}

void TestStepping::walkWholeBankAndRewind()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    QCOMPARE(bank.tasks.size(), 1557);
    // The bank has 1557 tasks, so k counts every press of one full walk. The log is cleared each
    // time, so after the loop it holds only the last press.
    for (int k = 1; k <= 1557; ++k) {
        const RealBank::Task &task = bank.tasks[k - 1];
        w.log.clear();
        e.Button1Click();
        QCOMPARE(w.question, QString::number(k) + u' ' + bank.lines.at(task.header + 1));
        for (int n = 1; n <= 3; ++n) {
            if (n > task.answers.size()) {
                QVERIFY(!w.slot[n].visible);
                QCOMPARE(w.slot[n].tag, 0);
                continue;
            }
            QVERIFY(w.slot[n].visible);
            QCOMPARE(w.slot[n].text, task.answers[n - 1].mid(1));
            QCOMPARE(w.slot[n].tag, task.answers[n - 1].startsWith(u'#') ? 1 : 0);
        }
        QCOMPARE(w.entry, QString::number(k + 1));
        // The last press is checked apart, because it rewinds the cursor instead of leaving it on
        // a next header.
        if (k < 1557) {
            QVERIFY(w.messages.isEmpty());
            QCOMPARE(e.n_str, bank.tasks[k].header);
            QCOMPARE(e.n_vopr, k);
        }
    }
    // The last press shows 4.051, then rewinds and says so, with the task still on display.
    QCOMPARE(bank.tasks.last().code, u"4.051"_s);
    // The last press shows the task first and logs the message last, after the entry has already
    // been set to 1558.
    QCOMPARE(w.messages, QStringList{u"Конец"_s});
    QCOMPARE(w.log.last(), u"message:Конец"_s);
    QCOMPARE(w.entry, u"1558"_s);
    QCOMPARE(e.n_str, 0);
    QCOMPARE(e.n_vopr, 0);

    // After the rewind, the next press shows task 1 again, with no second message.
    e.Button1Click();
    QCOMPARE(w.question, u"1 "_s + bank.lines.at(1));
    QCOMPARE(e.n_str, 5);
    QCOMPARE(w.messages.size(), 1);
}

void TestStepping::pressOffTheBankFails()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    e.Button1Click(); // something on display that the failed press must clear
    e.n_str = 7518;
    e.n_vopr = 1557;
    w.slot[2].checked = true;
    w.log.clear();
    try {
        e.Button1Click();
        // Reached only if no exception was thrown.
        QFAIL("the press read past the end without an error");
    } catch (const ListError &err) {
        QCOMPARE(err.message(), u"List index out of bounds (7518)"_s);
        QCOMPARE(err.index(), 7518);
    }
    QVERIFY(w.question.isEmpty());
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(!w.slot[n].visible);
        QCOMPARE(w.slot[n].tag, 0);
        QVERIFY(!w.slot[n].checked);
    }
    QCOMPARE(e.n_str, 7518);
    QCOMPARE(e.n_vopr, 1557);
    QCOMPARE(w.entry, u"2"_s);
}

// The running number is kept in a qint32, so the next number after 2147483647 wraps to
// -2147483648. The entry then shows the number after that.
void TestStepping::runningNumberWraps()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.n_str = 0;
    e.n_vopr = 2147483647;
    e.Button1Click();
    QCOMPARE(e.n_vopr, qint32(-2147483647 - 1));
    QVERIFY(w.question.startsWith(u"-2147483648 "_s));
    QCOMPARE(w.entry, u"-2147483647"_s);
}

// With no '#' line, every tag is 0, so each of the three clicks counts as wrong and none as
// correct.
void TestStepping::taskWithoutCorrectAnswer()
{
    const BankLines fixture(QStringList{u"Задание {{ 1.001 }}"_s, u"Вопрос без верного ответа?"_s,
                                        u"?  первый"_s, u"?  второй"_s, u"?  третий"_s,
                                        u"Задание {{ 1.002 }}"_s, u"Ещё вопрос?"_s, u"#  да"_s,
                                        u"?  нет"_s, u"?  не знаю"_s});
    FakeWindow w;
    QuizEngine e(fixture, w);
    e.FormCreate();
    e.Button1Click();
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(w.slot[n].visible);
        QCOMPARE(w.slot[n].tag, 0);
    }
    e.RadioButton1Click();
    e.RadioButton2Click();
    e.RadioButton3Click();
    QCOMPARE(w.tally[0], u"0"_s);
    QCOMPARE(w.tally[1], u"3"_s);
}

// The fixture holds 4 lines, so reading a third answer at index 4 throws. By then the cursor is
// already 4 and two slots are shown, but the entry has not been written.
void TestStepping::bankEndingInTwoAnswerTaskFailsAtThirdRead()
{
    const BankLines fixture(
        QStringList{u"Задание {{ 1.001 }}"_s, u"Вопрос?"_s, u"#  да"_s, u"?  нет"_s});
    FakeWindow w;
    QuizEngine e(fixture, w);
    e.FormCreate();
    QVERIFY_THROWS_EXCEPTION(ListError, e.Button1Click());
    QCOMPARE(e.n_str, 4);
    QVERIFY(w.slot[1].visible && w.slot[2].visible && !w.slot[3].visible);
    QVERIFY(w.entry.isEmpty());
}

void TestStepping::cursorOffHeaderIsNotCorrected()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.n_str = 1; // the question line of 1.001
    e.n_vopr = 4;
    e.Button1Click();
    QVERIFY(w.question.isEmpty());
    QCOMPARE(e.n_vopr, 4);
    // The following lines are taken as answers: 1.001's first two answers.
    QCOMPARE(w.slot[1].text, bank.lines.at(2).mid(1));
    QCOMPARE(w.slot[2].text, bank.lines.at(3).mid(1));
    QCOMPARE(w.slot[3].text, bank.lines.at(4).mid(1));
    QCOMPARE(e.n_str, 5);
}

QTEST_GUILESS_MAIN(TestStepping)
#include "tst_stepping.moc"
