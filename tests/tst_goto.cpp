// Going to a task by the number typed into the entry.
#include "converterror.h"
#include "fakewindow.h"
#include "quizengine.h"
#include "realbank.h"
#include "strtoint.h"

#include <QtTest>
#include <utility>

using namespace Qt::StringLiterals;

// QtTest cases for the go-to button (Button2Click). They cover how a typed number maps to a task
// code, where the cursor lands or stays, and how the header scan behaves when the window's event
// processing calls back into the engine.
class TestGoTo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void taskCode_data();
    void taskCode();
    void goTo_data();
    void goTo();
    void lastTaskThenRewind();
    void scanYieldsOncePerOtherHeader_data();
    void scanYieldsOncePerOtherHeader();
    void secondGoToInsideTheScan();
    void failedSecondGoToInsideTheScan();
    void goToInsideAFailingScan_data();
    void goToInsideAFailingScan();
    void slotClickedInsideTheScan();

private:
    // The engine three presses in, so a kept position is told from a reset one.
    void startAtTaskFour(QuizEngine &e) const
    {
        e.FormCreate();
        for (int i = 0; i < 3; ++i)
            e.Button1Click();
        // After three presses n_str sits on task 1.004's header, so the next press would show task
        // 4; a go-to that restores must leave it there, not at zero.
        QCOMPARE(e.n_str, bank.byCode(u"1.004"_s).header);
    }

    // One bank serves all cases: its lines feed each engine, and byCode gives the header line and
    // answers that a code names.
    RealBank bank;
};

void TestGoTo::taskCode_data()
{
    // Numbers run on across sections: 386 tasks in section 1, 387..1261 in section 2, 1262..1506
    // in section 3, and section 4 from 1507 on, so 1558 still gets code 4.052 though no such task
    // exists.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("code");
    QTest::newRow("first") << 1 << u"1.001"_s;
    QTest::newRow("two digits") << 12 << u"1.012"_s;
    QTest::newRow("end of section 1") << 386 << u"1.386"_s;
    QTest::newRow("start of section 2") << 387 << u"2.001"_s;
    QTest::newRow("section 2, two digits") << 396 << u"2.010"_s;
    QTest::newRow("section 2, three digits") << 486 << u"2.100"_s;
    QTest::newRow("end of section 2") << 1261 << u"2.875"_s;
    QTest::newRow("start of section 3") << 1262 << u"3.001"_s;
    QTest::newRow("end of section 3") << 1506 << u"3.245"_s;
    QTest::newRow("start of section 4") << 1507 << u"4.001"_s;
    QTest::newRow("last") << 1557 << u"4.051"_s;
    QTest::newRow("one past the last") << 1558 << u"4.052"_s;
    // Padding follows comparisons, not widths: below 10 gets two zeros and below 100 one, so 0
    // gives 1.000 and any negative counts as below 10, giving 1.00-5.
    QTest::newRow("zero") << 0 << u"1.000"_s;
    QTest::newRow("negative") << -5 << u"1.00-5"_s;
    QTest::newRow("large negative") << -2147483647 - 1 << u"1.00-2147483648"_s;
    // Anything past 1506 is section 4 with n - 1506, so 2147483647 - 1506 = 2147482141, with no
    // overflow.
    QTest::newRow("max") << 2147483647 << u"4.2147482141"_s;
}

void TestGoTo::taskCode()
{
    QFETCH(int, n);
    QFETCH(QString, code);
    // taskCodeFor is static, so no bank or window takes part.
    QCOMPARE(QuizEngine::taskCodeFor(n), code);
}

void TestGoTo::goTo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");  // the task landed on; empty when the go-to fails
    QTest::addColumn<QString>("error"); // the message of the error it fails with

    // A row with an empty code is one where the go-to must throw; a row with a code must not.
    const auto lands = [](const char *name, const QString &text, const QString &code) {
        QTest::newRow(name) << text << code << QString();
    };
    const auto fails = [](const char *name, const QString &text, const QString &error) {
        QTest::newRow(name) << text << QString() << error;
    };
    lands("first", u"1"_s, u"1.001"_s);
    lands("start of section 2", u"387"_s, u"2.001"_s);
    lands("end of section 2", u"1261"_s, u"2.875"_s);
    lands("start of section 3", u"1262"_s, u"3.001"_s);
    lands("end of section 3", u"1506"_s, u"3.245"_s);
    lands("start of section 4", u"1507"_s, u"4.001"_s);
    lands("a task that had no correct answer", u"553"_s, u"2.167"_s);
    // Text goes through StrToInt, which takes a leading blank, a plus sign and the $ and 0x
    // prefixes, so $10 is 16 and 0x1F is 31.
    lands("leading blank", u" 12"_s, u"1.012"_s);
    lands("plus sign", u"+12"_s, u"1.012"_s);
    lands("hexadecimal dollar", u"$10"_s, u"1.016"_s);
    lands("hexadecimal 0x", u"0x1F"_s, u"1.031"_s);

    // There are two kinds of failure. Text that StrToInt rejects gives its conversion message. A
    // parsed number with no task gives the missing-task message with the parsed value, so -$10
    // reports -16.
    fails("letters", u"abc"_s, u"'abc' is not a valid integer value"_s);
    fails("empty", u""_s, u"'' is not a valid integer value"_s);
    fails("trailing blank", u"12 "_s, u"'12 ' is not a valid integer value"_s);
    // 2147483648 does not fit a 32-bit int and fails at conversion, while -2147483648 fits and
    // fails only at the lookup.
    fails("above the 32-bit range", u"2147483648"_s,
          u"'2147483648' is not a valid integer value"_s);
    fails("zero", u"0"_s, u"Нет задания с номером 0"_s);
    fails("negative", u"-5"_s, u"Нет задания с номером -5"_s);
    fails("after the last task", u"1558"_s, u"Нет задания с номером 1558"_s);
    fails("negative hexadecimal", u"-$10"_s, u"Нет задания с номером -16"_s);
    fails("min", u"-2147483648"_s, u"Нет задания с номером -2147483648"_s);
}

void TestGoTo::goTo()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, error);

    FakeWindow w;
    QuizEngine e(bank.lines, w);
    startAtTaskFour(e);
    // Kept so a failed go-to can be shown to leave both cursors as they were.
    const qint32 str = e.n_str, vopr = e.n_vopr;
    const QString onDisplay = w.question;
    w.entry = text;
    // Cleared so that its first and last entries come from this go-to alone.
    w.log.clear();

    if (code.isEmpty()) {
        // Conversion errors and missing-task errors are both caught as DrillError here, so the
        // test relies on ConvertError being one.
        try {
            e.Button2Click();
            QFAIL("the go-to did not fail");
        } catch (const DrillError &err) {
            QCOMPARE(err.message(), error);
        }
        // Where the user was, with "next" usable again.
        QCOMPARE(e.n_str, str);
        QCOMPARE(e.n_vopr, vopr);
        // Next is switched off first and back on last, even when the go-to throws.
        QCOMPARE(w.log.first(), u"next:off"_s);
        QCOMPARE(w.log.last(), u"next:on"_s);
        QVERIFY(w.nextEnabled);
        // The restored position still works: the press shows task 4, numbered 4, from the line
        // after its header.
        e.Button1Click();
        QCOMPARE(w.question, u"4 "_s + bank.lines.at(bank.byCode(u"1.004"_s).header + 1));
        return;
    }

    e.Button2Click();
    // The expected n_vopr comes from the same conversion, so hex rows are checked too: 0x1F gives
    // 31, so n_vopr is 30.
    const qint32 n = StrToInt(text);
    const RealBank::Task &task = bank.byCode(code);
    QCOMPARE(e.n_str, task.header);
    QCOMPARE(e.n_vopr, n - 1);
    QCOMPARE(w.log.first(), u"next:off"_s);
    QCOMPARE(w.log.last(), u"next:on"_s);
    // Nothing on display changes until the next press, which shows the task under n.
    QCOMPARE(w.question, onDisplay);
    e.Button1Click();
    // The shown number is n because n_vopr held n - 1, and the entry then offers n + 1 for the
    // next go-to.
    QCOMPARE(w.question, QString::number(n) + u' ' + bank.lines.at(task.header + 1));
    // Slot 1 gets the task's first answer line without its first character.
    QCOMPARE(w.slot[1].text, task.answers[0].mid(1));
    QCOMPARE(w.entry, QString::number(n + 1));
}

void TestGoTo::lastTaskThenRewind()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    w.entry = u"1557"_s;
    e.Button2Click();
    QCOMPARE(e.n_str, 7513);
    QCOMPARE(e.n_vopr, 1556);
    e.Button1Click();
    QVERIFY(w.question.startsWith(u"1557 "_s));
    QCOMPARE(w.messages, QStringList{u"Конец"_s});
    QCOMPARE(w.entry, u"1558"_s);
    QCOMPARE(e.n_str, 0);
    QCOMPARE(e.n_vopr, 0);

    // "1558" now in the entry names no task: the position stays on the rewound start.
    QVERIFY_THROWS_EXCEPTION(DrillError, e.Button2Click());
    QCOMPARE(e.n_str, 0);
    QCOMPARE(e.n_vopr, 0);
    e.Button1Click();
    QVERIFY(w.question.startsWith(u"1 "_s));
}

void TestGoTo::scanYieldsOncePerOtherHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("calls");
    QTest::newRow("first task") << u"1"_s << 0;
    // processCalls counts the yields in the header scan, one per header passed that is not the
    // target. Task 10 costs 9, a missing task walks all 1557 headers, and text that fails
    // conversion never yields.
    QTest::newRow("tenth task") << u"10"_s << 9;
    QTest::newRow("last task") << u"1557"_s << 1556;
    QTest::newRow("no task") << u"0"_s << 1557;
    QTest::newRow("not a number") << u"x"_s << 0;
}

void TestGoTo::scanYieldsOncePerOtherHeader()
{
    QFETCH(QString, text);
    QFETCH(int, calls);
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    w.entry = text;
    bool disabledThroughout = true;
    // Checked at each yield: Next must stay off for the whole scan.
    w.onProcess = [&] { disabledThroughout = disabledThroughout && !w.nextEnabled; };
    try {
        e.Button2Click();
    } catch (const DrillError &) {
    }
    QCOMPARE(w.processCalls, calls);
    QVERIFY(disabledThroughout);
}

// At the first yield of a scan for task 10, a second go-to, to 387, runs to its end inside the
// first.
void TestGoTo::secondGoToInsideTheScan()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    w.log.clear();
    w.entry = u"10"_s;
    bool started = false;
    w.onProcess = [&] {
        // Stops the inner go-to's own yields from starting a third go-to.
        if (started)
            return;
        started = true;
        w.entry = u"387"_s; // the user types another number and presses "Перейти" again
        e.Button2Click();
        QCOMPARE(e.n_str, 1866);
        QCOMPARE(e.n_vopr, 386);
        QVERIFY(w.nextEnabled);
    };
    e.Button2Click();
    QVERIFY(started);
    // The first scan's result for the cursor, the second go-to's number.
    QCOMPARE(e.n_str, bank.byCode(u"1.010"_s).header);
    QCOMPARE(e.n_vopr, 386);
    // Each go-to switches Next off on entry and on at exit, nested, so the log holds two offs and
    // then two ons.
    QCOMPARE(w.log, QStringList({u"next:off"_s, u"next:off"_s, u"next:on"_s, u"next:on"_s}));
    e.Button1Click();
    // The next press therefore numbers the question 387 but shows task 1.010's line.
    QVERIFY(w.question.startsWith(u"387 "_s + bank.lines.at(bank.byCode(u"1.010"_s).header + 1)));
}

// An inner go-to that fails at conversion throws out of the yield and is caught in the lambda; the
// outer scan still lands on 1.010 with n_vopr 9.
void TestGoTo::failedSecondGoToInsideTheScan()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    w.entry = u"10"_s;
    QString innerError;
    w.onProcess = [&] {
        // Once the error is caught, later yields pass without another go-to.
        if (!innerError.isEmpty())
            return;
        w.entry = u"abc"_s;
        try {
            e.Button2Click();
        } catch (const ConvertError &err) {
            innerError = err.message();
        }
    };
    e.Button2Click();
    QCOMPARE(innerError, u"'abc' is not a valid integer value"_s);
    QCOMPARE(e.n_str, bank.byCode(u"1.010"_s).header);
    QCOMPARE(e.n_vopr, 9);
    QVERIFY(w.nextEnabled);
}

void TestGoTo::goToInsideAFailingScan_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("code"); // where the position ends; empty: where it started
    QTest::newRow("the inner go-to lands, and its position stands") << u"387"_s << u"2.001"_s;
    QTest::newRow("the inner one finds none either") << u"0"_s << QString();
    QTest::newRow("the inner one is no number") << u"abc"_s << QString();
}

// A failing go-to puts back only what it changed itself.
void TestGoTo::goToInsideAFailingScan()
{
    QFETCH(QString, inner);
    QFETCH(QString, code);
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    startAtTaskFour(e);
    const qint32 str = e.n_str, vopr = e.n_vopr;
    w.entry = u"1558"_s;
    bool ran = false;
    w.onProcess = [&] {
        // std::exchange returns the old flag and sets it, so only the first yield runs the inner
        // go-to.
        if (std::exchange(ran, true))
            return;
        w.entry = inner;
        try {
            e.Button2Click();
        } catch (const DrillError &) {
        }
    };
    try {
        e.Button2Click();
        QFAIL("the go-to did not fail");
    } catch (const DrillError &err) {
        QCOMPARE(err.message(), u"Нет задания с номером 1558"_s);
    }
    QVERIFY(ran);
    // When the inner go-to has landed, the outer one's restore leaves that position alone; when
    // the inner one fails too, both restores bring back task 4.
    if (code.isEmpty()) {
        QCOMPARE(e.n_str, str);
        QCOMPARE(e.n_vopr, vopr);
    } else {
        QCOMPARE(e.n_str, bank.byCode(code).header);
        QCOMPARE(e.n_vopr, StrToInt(inner) - 1);
    }
    QVERIFY(w.nextEnabled);
}

// A slot clicked during the scan is judged against what is on display, here task 1.001.
void TestGoTo::slotClickedInsideTheScan()
{
    FakeWindow w;
    QuizEngine e(bank.lines, w);
    e.FormCreate();
    e.Button1Click(); // 1.001 on display, its second answer correct
    w.entry = u"1557"_s;
    int clicks = 0;
    w.onProcess = [&] {
        // Fires at the 101st yield, part way through the scan for task 1557.
        if (clicks++ == 100)
            e.RadioButton2Click();
    };
    e.Button2Click();
    QCOMPARE(w.messages, QStringList{u"Правильно"_s});
    QCOMPARE(w.tally[0], u"1"_s);
    QCOMPARE(e.n_str, 7513); // and the scan went on to its end
}

QTEST_GUILESS_MAIN(TestGoTo)
#include "tst_goto.moc"
