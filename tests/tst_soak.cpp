// A long, seeded run of random user actions on the real window: presses, clicks anywhere in the
// answers, Space and Tab, go-to with all kinds of texts, splitter drags and clicks, scroll bar
// steps, resizes down to nothing and back. After every action the window must still agree with
// what the test counted. DRILL_SOAK_SEED and DRILL_SOAK_ACTIONS change the run.
#include "answerslot.h"
#include "boxcloser.h"
#include "drillerror.h"
#include "pressbutton.h"
#include "realbank.h"
#include "slotscrollbar.h"
#include "splitterbar.h"
#include "strtoint.h"
#include "tallylabel.h"
#include "unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Returns the number after the given field label in the process status file, which the summary
// reports as KiB. For "VmRSS:     51200 kB", mid drops the label, trimmed drops the blanks and the
// first word, 51200, is parsed. It returns -1 when the file cannot be opened or no line starts
// with the field. toLongLong gives 0 for a word that is not a number.
qint64 procStatusKiB(const char *field)
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The offscreen platform says this for every message box; over a long run it would use up the
// test's allowance of messages and hide the figures at the end.
QtMessageHandler previousHandler = nullptr;
// Drops only messages that contain that phrase and hands every other message, with its type and
// context, to the handler that was in place before. It relies on randomUse having stored that
// handler in previousHandler before any message arrives.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(u"does not support propagateSizeHints"_s))
        return;
    previousHandler(type, context, message);
}

// The splitter, the tallies and the buttons: the bands of fixed height.
constexpr int fixedBands =
    TForm1::kSplitterHeight + TForm1::kTalliesHeight + TForm1::kButtonsHeight;

// Returns the variable's integer value, or fallback when the variable is unset or not a whole
// number, so DRILL_SOAK_ACTIONS=abc runs the default count. A value of 0 is taken as it stands.
int fromEnv(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace

// One test slot drives a single window for the whole run. Each private helper performs one kind of
// action and checks its immediate effect, while the counters carry what the tallies and error
// boxes should show from step to step, so that check can compare the whole window after every
// action.
class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomUse();

private:
    QString randomEntry();
    void press();
    void clickInAnswers();
    void spaceOnSlot();
    void goTo();
    void dragSplitter();
    void stepScrollBar();
    void resize();
    void check(const char *action);

    // Maps a point from a child's coordinates to the window's, as clickAt needs: it sends the
    // click to the window handle, so the click lands on whatever widget lies under that point, as
    // a real click would.
    QPoint windowPoint(QWidget *w, QPoint pos) const { return w->mapTo(form.get(), pos); }
    void clickAt(QPoint p) { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p); }

    RealBank bank;
    QRandomGenerator rng;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<BoxCloser> closer;
    // The correct and wrong verdicts the tallies should show, counted by the test itself from what
    // lay under each click or Space.
    qint64 green = 0;
    qint64 red = 0;
    // Failed go-tos, each of which must have raised one box titled Error; check compares this with
    // errorsSeen.
    qsizetype errorsExpected = 0;
    qsizetype errorsSeen = 0;
    // How many of closer's boxes check has already looked at, so each box is counted into
    // errorsSeen exactly once.
    qsizetype boxesSeen = 0;
    // The current action's index, kept as a member so that check can name it in a failure message.
    int step = 0;
};

// Picks one of twelve kinds of go-to text: valid task numbers, numbers that parse but name no
// task, hex forms, values across the whole 32-bit range, long digit runs, stray blanks, a tab and
// random characters. This reaches the silent jump and both kinds of error message.
QString TestSoak::randomEntry()
{
    switch (rng.bounded(12)) {
    case 0:
        return {};
    case 1:
        // Builds a QString of 1 to 3 blanks from a count and a character; StrToInt rejects
        // blank-only text.
        return {rng.bounded(1, 4), u' '};
    case 2:
        // bounded's upper limit is exclusive, so this gives 1 to 1557, each a real task.
        return QString::number(rng.bounded(1, 1558));
    case 3:
        // -3 to 1599 includes zero, negatives and numbers above 1557, all of which parse but name
        // no task.
        return QString::number(rng.bounded(-3, 1600));
    case 4:
        // The largest value is 0x6FF, 1791, so some of these hex numbers name tasks and some lie
        // past the bank.
        return u"$"_s + QString::number(rng.bounded(1, 0x700), 16);
    case 5:
        return u"-0x"_s + QString::number(rng.bounded(1, 0x700), 16);
    case 6:
        // generate() gives an unsigned 32-bit value, and subtracting 2^31 spreads it over the
        // whole qint32 range, from -2147483648 to 2147483647.
        return QString::number(qint64(rng.generate()) - 2147483648LL);
    case 7:
        // 20 to 299 copies of one digit overflow 32 bits unless the digit is 0, which parses as 0
        // and gets the no-such-task message.
        return {rng.bounded(20, 300), QChar(u'0' + rng.bounded(10))};
    case 8:
        // StrToInt accepts leading blanks and a plus sign, so these still name tasks 1 to 1557.
        return u" +"_s + QString::number(rng.bounded(1, 1558));
    case 9:
        // A trailing blank is rejected, so these always give the not-a-valid-integer message.
        return QString::number(rng.bounded(1, 1558)) + u' ';
    case 10:
        // A tab in front is rejected as well.
        return u"\t7"_s;
    default: {
        QString s;
        // 1 to 7 characters from U+0020 to U+04FF, so a string may happen to be a plain number,
        // such as a single digit.
        for (int i = rng.bounded(1, 8); i > 0; --i)
            s += QChar(char16_t(rng.bounded(0x20, 0x500)));
        return s;
    }
    }
}

// Finds the bank task whose header line the engine's cursor is on, failing if there is none. It
// then activates "next" and checks that the question, the three slots and the go-to entry all show
// that task under the running number n_vopr + 1.
void TestSoak::press()
{
    const qint32 at = form->engine().n_str;
    const qint32 number = form->engine().n_vopr + 1;
    const RealBank::Task *task = nullptr;
    for (const RealBank::Task &t : bank.tasks)
        if (t.header == at)
            task = &t;
    QVERIFY2(task, qPrintable(u"cursor %1 is not on a header"_s.arg(at)));

    // One press in four uses the keyboard: the comma operator focuses the button, then presses
    // Return on it.
    if (rng.bounded(4) == 0)
        form->Button1->setFocus(), QTest::keyClick(form->Button1, Qt::Key_Return);
    else
        QTest::mouseClick(form->Button1,
                          Qt::LeftButton); // the button may lie outside a tiny window

    // The question shown is the running number, a blank and the line right after the task's
    // header.
    QCOMPARE(form->Memo2->toPlainText(), QString::number(number) + u' ' + bank.lines.at(at + 1));
    const AnswerSlot *slots[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    for (int n = 0; n < 3; ++n) {
        // A slot beyond the task's answer count must be hidden relative to the window, and each
        // new press leaves every slot unchecked.
        QCOMPARE(slots[n]->isVisibleTo(form.get()), n < task->answers.size());
        QVERIFY(!slots[n]->isChecked());
        if (n < task->answers.size()) {
            // Each answer line starts with a marker character that the slot does not show; a '#'
            // marker means correct and gives tag 1.
            QCOMPARE(slots[n]->text(), task->answers[n].mid(1));
            QCOMPARE(slots[n]->tag(), task->answers[n].startsWith(u'#') ? 1 : 0);
        } else {
            QCOMPARE(slots[n]->tag(), 0);
        }
    }
    // The entry is preset to the number after the one shown.
    QCOMPARE(form->Edit1->text(), QString::number(number + 1));
}

// Clicks a random point of the answer panel, decides beforehand what lies under it, and predicts
// the tallies from that. A slot with tag 1 adds a correct verdict and tag 0 a wrong one, even when
// the slot is already checked. A bar or bare panel adds nothing.
void TestSoak::clickInAnswers()
{
    // Anywhere in the answer panel: a slot, its bar, or the empty panel.
    if (form->Panel2->width() <= 0 || form->Panel2->height() <= 0)
        return;
    const QPoint local(rng.bounded(form->Panel2->width()), rng.bounded(form->Panel2->height()));
    const QPoint p = windowPoint(form->Panel2, local);
    // childAt returns the deepest widget at the point, so a point on a slot's bar gives the bar,
    // and slot stays null there.
    auto *slot = qobject_cast<AnswerSlot *>(form->childAt(p));
    const bool onBar = qobject_cast<SlotScrollBar *>(form->childAt(p));
    // The window's own focus: offscreen, the window is not made active again after a box.
    QWidget *focus = form->focusWidget();
    // A slot with any other tag is counted in neither tally.
    if (slot && slot->tag() == 1)
        ++green;
    else if (slot && slot->tag() == 0)
        ++red;
    clickAt(p);
    if (slot)
        QVERIFY(slot->isChecked());
    if (onBar)
        QCOMPARE(form->focusWidget(), focus); // the press went to the bar alone
}

// Space on a focused, unchecked slot judges it and then checks it, while Space on a checked slot
// does nothing. The tallies are predicted only in the unchecked case.
void TestSoak::spaceOnSlot()
{
    AnswerSlot *slots[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    AnswerSlot *slot = slots[rng.bounded(3)];
    if (!slot->isVisibleTo(form.get()))
        return; // Tab never reaches a hidden slot
    slot->setFocus();
    if (!slot->isChecked())
        ++(slot->tag() == 1 ? green : red);
    QTest::keyClick(slot, Qt::Key_Space);
    QVERIFY(slot->isChecked());
}

// Types a random entry and works out the expected outcome with StrToInt itself, where an empty
// optional means rejected text. It then clicks Перейти and checks for either a silent jump or
// exactly one new box with the matching text and an unmoved cursor.
void TestSoak::goTo()
{
    const QString text = randomEntry();
    // The cursor is saved before the click so that a failed go-to can be shown to leave it where
    // it was.
    const qint32 str = form->engine().n_str, vopr = form->engine().n_vopr;
    form->Edit1->setText(text);
    std::optional<qint32> n;
    try {
        // Any DrillError thrown here is taken to mean the window must reject the text as not an
        // integer.
        n = StrToInt(text);
    } catch (const DrillError &) {
    }
    const qsizetype boxes = closer->boxes.size();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // Only 1 to 1557 name a task. For an entry of "5", the cursor goes to bank.tasks[4]'s header
    // and n_vopr becomes 4, so the next press shows task 5 with no box.
    if (n && *n >= 1 && *n <= 1557) {
        QCOMPARE(closer->boxes.size(), boxes);
        QCOMPARE(form->engine().n_str, bank.tasks[*n - 1].header);
        QCOMPARE(form->engine().n_vopr, *n - 1);
        return;
    }
    // Every other entry raises exactly one box, and check later matches the Error boxes against
    // this count.
    ++errorsExpected;
    QCOMPARE(closer->boxes.size(), boxes + 1);
    const QString said = closer->boxes.last().text;
    // A parsed number out of range, such as 0, -3 or 1600, gets the no-such-task text. Unparsed
    // text is quoted and ends with a full stop, which StrToInt's own message lacks.
    QCOMPARE(said, n ? u"Нет задания с номером %1."_s.arg(*n)
                     : u"'"_s + text + u"' is not a valid integer value."_s);
    QCOMPARE(form->engine().n_str, str);
    QCOMPARE(form->engine().n_vopr, vopr);
}

// Presses at x 60, five pixels into the splitter, sometimes moves to a random height and releases,
// then checks the question panel's new height and whether a splitter click was signalled.
void TestSoak::dragSplitter()
{
    const int y = form->Splitter1->geometry().top() + 5;
    // Skipped when the splitter lies below the window's bottom or the window is too narrow for x
    // 60 to be inside it.
    if (y >= form->height() || form->width() <= 60)
        return;
    const int to = rng.bounded(form->height());
    const float start = form->panel4Height();
    // The limits, from the window at the press: 20, and what leaves the answer panel 20 high.
    const float high = float(form->height() - fixedBands) - 20;
    QSignalSpy clicks(form->Splitter1, &SplitterBar::clicked);
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, QPoint(60, y));
    // Two presses in three are moved to the random height; the rest stay where they were pressed.
    const bool moved = rng.bounded(3) != 0; // sometimes a plain click
    if (moved)
        QTest::mouseMove(form->windowHandle(), QPoint(60, to));
    // Releases either on the splitter's current place, which has followed the move, kept to the
    // window's last row, or at the random target.
    const int release =
        rng.bounded(2) ? std::min(form->Splitter1->geometry().top() + 5, form->height() - 1) : to;
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(60, release));

    // The panel follows the last pointer position, a release elsewhere coming with a move there.
    const float expected = !moved && release == y
                               ? start
                               : std::max(20.0f, std::min(start + float(release - y), high));
    // From a start of 150 in a 480-high window, pressing at y 155 and releasing at 400 gives 150 +
    // 245 = 395, clamped to 361, while releasing at 10 gives -5, raised to 20. A release without a
    // move at y keeps the start height even when an earlier resize left it outside today's limits.
    QCOMPARE(form->panel4Height(), expected);
    // A click is signalled only when the release falls on the splitter where it finally lies.
    QCOMPARE(clicks.size(), form->Splitter1->geometry().contains(QPoint(60, release)) ? 1 : 0);
    if (!clicks.isEmpty())
        for (const AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
            QCOMPARE(s->slotHeight(), form->panel2Height() / 3);
}

// Clicks a random slot's bar on its up arrow, on its down arrow or, with Shift, at a random height
// on x 9. It records every value the bar reports through changed, then checks what those changes
// did to the slot, the bar's final value, and that the slot's check state and the focus stayed as
// they were.
void TestSoak::stepScrollBar()
{
    SlotScrollBar *bars[] = {form->ScrollBar1, form->ScrollBar2, form->ScrollBar3};
    SlotScrollBar *bar = bars[rng.bounded(3)];
    // Hidden bars, and bars under 3 pixels high, are skipped.
    if (!bar->isVisibleTo(form.get()) || bar->height() < 3)
        return;
    auto *slot = qobject_cast<AnswerSlot *>(bar->parentWidget());
    const float before = slot->slotHeight();
    const float from = bar->value();
    const bool checked = slot->isChecked();
    QWidget *focus = form->focusWidget();
    QList<float> values;
    // The lambda captures locals by reference, so it must be disconnected before this function
    // returns.
    const QMetaObject::Connection recording =
        connect(bar, &SlotScrollBar::changed, this, [&] { values << bar->value(); });
    std::optional<float> arrowTo; // where an arrow click leaves the value
    switch (rng.bounded(3)) {
    case 0:
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->upArrowRect().center());
        // An up-arrow click must leave the value two steps lower, but not below 0.
        arrowTo = std::max(0.0f, from - 2 * SlotScrollBar::kStep);
        break;
    case 1:
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->downArrowRect().center());
        arrowTo = std::min(SlotScrollBar::kMaximum, from + 2 * SlotScrollBar::kStep);
        break;
    default:
        QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(9, rng.bounded(bar->height())));
    }
    // Disconnecting here keeps later changes, from other actions, out of values.
    disconnect(recording);

    // Each change adds the bar's whole new value to the slot, and only a change raises one.
    QVERIFY(values.size() <= 2);
    float grown = before;
    float last = from;
    // Each recorded value must differ from the one before and lie within 0 to kMaximum. Each value
    // is added whole to the slot's height, so a slot 77 high that gets values 2 and 4 ends 83
    // high.
    for (float v : values) {
        QVERIFY(v != last && v >= 0 && v <= SlotScrollBar::kMaximum);
        grown += v;
        last = v;
    }
    QCOMPARE(slot->slotHeight(), grown);
    if (arrowTo)
        QVERIFY2(qAbs(bar->value() - *arrowTo) < 1e-4f,
                 qPrintable(u"%1 -> %2"_s.arg(double(from)).arg(double(bar->value()))));
    // The press went to the bar alone.
    QCOMPARE(slot->isChecked(), checked);
    QCOMPARE(form->focusWidget(), focus);
}

// One time in three, the window goes back to its start size of 338x480. Otherwise it takes any
// size from 0x0 to 599x799, including no width or no height at all.
void TestSoak::resize()
{
    if (rng.bounded(3) == 0)
        form->resize(338, 480);
    else
        form->resize(rng.bounded(0, 600), rng.bounded(0, 800));
}

// Runs after every action. It checks that the tallies equal green and red, that the cursor sits on
// a task header, that the bands tile the window at its current size, that no control is left
// pressed, and that the Error boxes equal the failed go-tos.
void TestSoak::check(const char *action)
{
    const QByteArray where = QByteArray(action) + " at step " + QByteArray::number(step);
    QVERIFY2(form->Label1->text() == QString::number(green), where);
    QVERIFY2(form->Label2->text() == QString::number(red), where);
    QVERIFY2(bank.lines.at(form->engine().n_str).startsWith(u"Задание"_s), where);

    // The bands tile the window whatever its size: the question panel at its own height, the
    // splitter under it, the answer panel in what is left (none when nothing is), the tallies
    // and the buttons at the bottom.
    const int w = form->width(), h = form->height();
    const float p4 = form->panel4Height();
    // At 338x480 with a question panel of 150, the answer panel is 480 - 99 - 150 = 231 high at y
    // 161. At 240 high, the same sum gives -9, so the panel's height is 0.
    const int top = int(std::lround(p4));
    const int answers = int(std::lround(std::max(0.0f, float(h - fixedBands) - p4)));
    const int splitter = TForm1::kSplitterHeight, tallies = TForm1::kTalliesHeight,
              buttons = TForm1::kButtonsHeight;
    QVERIFY2(form->Panel4->geometry() == QRect(0, 0, w, top), where);
    QVERIFY2(form->Memo2->geometry() == QRect(0, 0, w, top), where);
    QVERIFY2(form->Splitter1->geometry() == QRect(0, top, w, splitter), where);
    QVERIFY2(form->Panel2->geometry() == QRect(0, top + splitter, w, answers), where);
    QVERIFY2(form->Panel3->geometry() == QRect(0, h - buttons - tallies, w, tallies), where);
    QVERIFY2(form->Panel1->geometry() == QRect(0, h - buttons, w, buttons), where);

    // Every press of the run was released: nothing is left held.
    QVERIFY2(!form->Splitter1->isDown(), where);
    for (const AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QVERIFY2(!s->isDown() && !s->scrollBar()->isDown(), where);

    // Only boxes added since the last check are scanned, and only those titled Error count.
    for (; boxesSeen < closer->boxes.size(); ++boxesSeen)
        errorsSeen += closer->boxes[boxesSeen].title == u"Error"_s;
    QVERIFY2(errorsSeen == errorsExpected, where);
}

void TestSoak::randomUse()
{
    // The seed is printed with any failure, so setting DRILL_SOAK_SEED to it repeats the same run.
    const int seed = fromEnv("DRILL_SOAK_SEED", 20261216);
    const int actions = fromEnv("DRILL_SOAK_ACTIONS", 100000);
    rng.seed(quint32(seed));
    // The handler goes in before the window exists, so messages from creating and showing the
    // window are filtered too.
    previousHandler = qInstallMessageHandler(quietHandler);
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // From here on, each box shown adds an entry to closer's boxes, which goTo and check count on.
    closer = std::make_unique<BoxCloser>();
    // The memory in use before the loop, for the summary at the end.
    const qint64 rssStart = procStatusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();

    for (step = 0; step < actions; ++step) {
        // The action mix: 30 presses, 25 answer clicks, 7 Spaces, 5 Tabs, 10 go-tos, 7 splitter
        // actions, 11 bar clicks and 5 resizes in every hundred.
        const int pick = rng.bounded(100);
        const char *action = "";
        if (pick < 30) {
            action = "press";
            press();
        } else if (pick < 55) {
            action = "click in the answers";
            clickInAnswers();
        } else if (pick < 62) {
            action = "Space";
            spaceOnSlot();
        } else if (pick < 67) {
            action = "Tab";
            // Tab goes to the focused widget, or to the window when no widget has the focus, as at
            // the start.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                            Qt::Key_Tab);
        } else if (pick < 77) {
            action = "go-to";
            goTo();
        } else if (pick < 84) {
            action = "splitter";
            dragSplitter();
        } else if (pick < 95) {
            action = "scroll bar";
            stepScrollBar();
        } else {
            action = "resize";
            resize();
        }
        // A failed QCOMPARE inside a helper only returns from that helper, so the loop has to stop
        // here itself.
        if (QTest::currentTestFailed()) {
            qWarning("failed in %s at step %d (seed %d)", action, step, seed);
            return;
        }
        check(action);
        if (QTest::currentTestFailed())
            return;
        // Tracing is on only when DRILL_SOAK_TRACE is set, every N steps for a value of N, or
        // every 2000 steps when the value is not a number.
        if (qEnvironmentVariableIsSet("DRILL_SOAK_TRACE") &&
            step % fromEnv("DRILL_SOAK_TRACE", 2000) == 0)
            qInfo("step %d (%s) at %lld ms, window %dx%d, slot heights %g %g %g, boxes %lld", step,
                  action, static_cast<long long>(clock.elapsed()), form->width(), form->height(),
                  double(form->RadioButton1->slotHeight()),
                  double(form->RadioButton2->slotHeight()),
                  double(form->RadioButton3->slotHeight()),
                  static_cast<long long>(closer->boxes.size()));
    }
    // The summary prints the step count, the boxes opened, the time taken, and memory at the
    // start, at the end and at its peak.
    qInfo("soak: %d actions, %lld boxes opened, %lld ms; memory RSS %lld KiB at the start, %lld "
          "KiB at the end, peak %lld KiB",
          actions, static_cast<long long>(closer->boxes.size()),
          static_cast<long long>(clock.elapsed()), rssStart, procStatusKiB("VmRSS:"),
          procStatusKiB("VmHWM:"));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
