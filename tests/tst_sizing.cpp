// Sharing the window's height: the splitter, the slots' scroll bars and the thirds rule, on the
// real controls (offscreen).
#include "answerslot.h"
#include "boxcloser.h"
#include "pressbutton.h"
#include "slotscrollbar.h"
#include "splitterbar.h"
#include "tallylabel.h"
#include "unit1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <limits>

using namespace Qt::StringLiterals;

class TestSizing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void thirdsAtStoredSize();
    void barValuesAddUp_data();
    void barValuesAddUp();
    void thumbDragAddsEachValue();
    void arrowClickStepsTwice_data();
    void arrowClickStepsTwice();
    void heldArrowRepeats();
    void trackPressStepsToThePointer();
    void shiftTrackPressJumps();
    void barLeftAtTenAfterThirds();
    void floatHeightsAccumulate();
    void accessibleValue_data();
    void accessibleValue();
    void splitterDrag_data();
    void splitterDrag();
    void splitterDoubleClickClicksOnce();
    void splitterLimitsTakenAtPress();
    void grownSlotLeavesButtonsReachable();
    void lowWindowGivesZeroSlots();

private:
    // Mouse events through the window, as the window system delivers them.
    QPoint at(QWidget *w, QPoint pos) const { return w->mapTo(form, pos); }
    void pressSplitter(int y)
    {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, QPoint(100, y));
    }
    void moveTo(int y) { QTest::mouseMove(form->windowHandle(), QPoint(100, y)); }
    void release(int y)
    {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(100, y));
    }

    // Sends a move with the left button held, at a fractional position along the bar.
    static void dragMove(SlotScrollBar *bar, qreal y)
    {
        const QPointF local(9, y);
        QMouseEvent move(QEvent::MouseMove, local, bar->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    // Where the thumb's centre lies for a value, with the bar as it is now.
    static qreal centreFor(const SlotScrollBar *bar, float value)
    {
        const QRect up = bar->upArrowRect();
        const QRect thumb = bar->thumbRect();
        const qreal track = bar->height() - 2 * up.height() - thumb.height();
        return up.height() + thumb.height() / 2.0 + value / 10.0 * track;
    }

    void recordValues(SlotScrollBar *bar)
    {
        values.clear();
        heights.clear();
        auto *slot = qobject_cast<AnswerSlot *>(bar->parentWidget());
        // Queued after the window's own handler, so each height is read once it has grown.
        connect(bar, &SlotScrollBar::changed, this, [this, bar, slot] {
            values << bar->value();
            heights << slot->slotHeight();
        });
    }

    TForm1 *form = nullptr;
    QList<float> values;
    QList<float> heights;
};

void TestSizing::init()
{
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
}

void TestSizing::cleanup()
{
    delete form;
    form = nullptr;
}

void TestSizing::thirdsAtStoredSize()
{
    QCOMPARE(form->Panel2->height(), 231);
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QCOMPARE(s->slotHeight(), 77.0f);
    // The splitter's click does the same: the question panel keeps its height.
    form->RadioButton2->setSlotHeight(120);
    QTest::mouseClick(form->Splitter1, Qt::LeftButton, {}, QPoint(100, 5));
    QCOMPARE(form->Panel4->height(), 150);
    QCOMPARE(form->RadioButton2->slotHeight(), 77.0f);
}

void TestSizing::barValuesAddUp_data()
{
    QTest::addColumn<QList<float>>("set");
    QTest::addColumn<QList<float>>("heights");
    QTest::newRow("4 then 10") << QList<float>{4, 10} << QList<float>{81, 91};
    QTest::newRow("back to 0 adds nothing") << QList<float>{3, 0} << QList<float>{80, 80};
    QTest::newRow("an unchanged value raises nothing") << QList<float>{2, 2} << QList<float>{79};
    QTest::newRow("cut at 10") << QList<float>{12} << QList<float>{87};
}

void TestSizing::barValuesAddUp()
{
    QFETCH(QList<float>, set);
    QFETCH(QList<float>, heights);
    recordValues(form->ScrollBar2);
    for (float v : set)
        form->ScrollBar2->setValue(v);
    QCOMPARE(this->heights, heights);
    QCOMPARE(form->RadioButton2->slotHeight(), heights.last());
}

void TestSizing::thumbDragAddsEachValue()
{
    SlotScrollBar *bar = form->ScrollBar1;
    recordValues(bar);
    const QPoint press = bar->thumbRect().center();
    const qreal grab = press.y() - bar->thumbCentre();
    QTest::mousePress(bar, Qt::LeftButton, {}, press);
    for (int v = 1; v <= 10; ++v)
        dragMove(bar, centreFor(bar, float(v)) + grab); // the bar grows with the slot as it goes
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->rect().center());
    QCOMPARE(values.size(), 10);
    for (int v = 1; v <= 10; ++v)
        QCOMPARE(values[v - 1], float(v));
    QCOMPARE(form->RadioButton1->slotHeight(), 77.0f + 55.0f);
    // The slot below is pushed down.
    QCOMPARE(form->RadioButton2->geometry().top(), 132);
}

void TestSizing::arrowClickStepsTwice_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QList<float>>("values");
    QTest::newRow("lower arrow from 0") << 0.0f << true << QList<float>{0.1f, 0.2f};
    QTest::newRow("upper arrow at 0") << 0.0f << false << QList<float>{};
    QTest::newRow("upper arrow to 0") << 0.1f << false << QList<float>{0.0f};
    QTest::newRow("lower arrow cut at 10") << 9.95f << true << QList<float>{10.0f};
    QTest::newRow("lower arrow at 10") << 10.0f << true << QList<float>{};
}

void TestSizing::arrowClickStepsTwice()
{
    QFETCH(float, from);
    QFETCH(bool, down);
    QFETCH(QList<float>, values);
    SlotScrollBar *bar = form->ScrollBar3;
    bar->setValue(from);
    const float before = form->RadioButton3->slotHeight();
    recordValues(bar);
    const QRect arrow = down ? bar->downArrowRect() : bar->upArrowRect();
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(this->values.size(), values.size());
    float added = 0;
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY(qAbs(this->values[i] - values[i]) < 1e-5f);
        added += this->values[i];
    }
    QVERIFY(qAbs(form->RadioButton3->slotHeight() - (before + added)) < 1e-4f);
    QVERIFY(!form->RadioButton3->isChecked()); // the press stayed with the bar
}

void TestSizing::heldArrowRepeats()
{
    SlotScrollBar *bar = form->ScrollBar1;
    recordValues(bar);
    const QPoint arrow = bar->downArrowRect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
    QCOMPARE(values.size(), 0); // the click itself comes at the release
    // However slowly the machine runs the timer, two repeats come while the button is held.
    QTRY_VERIFY_WITH_TIMEOUT(values.size() >= 4, 10000);
    const qsizetype whileHeld = values.size();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->downArrowRect().center());
    QCOMPARE(values.size(), whileHeld + 2); // and the release is a click of its own
    QCOMPARE(values.size() % 2, 0);
    QTest::qWait(3 * SlotScrollBar::kRepeatIntervalMs);
    QCOMPARE(values.size(), whileHeld + 2); // nothing after the release
}

void TestSizing::trackPressStepsToThePointer()
{
    SlotScrollBar *bar = form->ScrollBar2;
    recordValues(bar);
    const QPoint below(9, bar->downArrowRect().top() - 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, below);
    QCOMPARE(values, QList<float>{0.1f}); // the first step at once
    QTRY_VERIFY_WITH_TIMEOUT(values.size() > 3 && bar->value() == bar->valueAt(below.y()), 10000);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, below);
    // Steps of at most 0.1. The bar grows with its slot, so the value under the pointer moves
    // as it goes and a step may go back towards it.
    for (int i = 1; i < values.size(); ++i)
        QVERIFY(values[i] != values[i - 1] && qAbs(values[i] - values[i - 1]) <= 0.1f + 1e-5f);
    const qsizetype count = values.size();
    QTest::qWait(3 * SlotScrollBar::kRepeatIntervalMs); // the bar's timer would add to values
    // cppcheck-suppress knownConditionTrueFalse
    QCOMPARE(values.size(), count);
}

void TestSizing::shiftTrackPressJumps()
{
    SlotScrollBar *bar = form->ScrollBar2;
    recordValues(bar);
    const QPoint below(9, bar->downArrowRect().top() - 2);
    const float target = bar->valueAt(below.y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::ShiftModifier, below);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::ShiftModifier, below);
    QCOMPARE(values, QList<float>{target});
    QVERIFY(target > 5);
}

void TestSizing::barLeftAtTenAfterThirds()
{
    SlotScrollBar *bar = form->ScrollBar1;
    bar->setValue(10);
    QTest::mouseClick(form->Splitter1, Qt::LeftButton, {}, QPoint(100, 5));
    QCOMPARE(form->RadioButton1->slotHeight(), 77.0f);
    QCOMPARE(bar->value(), 10.0f); // the thirds rule leaves the bars alone
    recordValues(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->upArrowRect().center());
    QCOMPARE(values.size(), 2);
    QVERIFY(qAbs(heights[0] - (77.0f + 9.9f)) < 1e-4f); // the new value, not the step
    // The next press keeps the bar's value too.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(qAbs(bar->value() - 9.8f) < 1e-5f);
}

void TestSizing::floatHeightsAccumulate()
{
    AnswerSlot *slot = form->RadioButton1;
    const int before = slot->height();
    for (int i = 0; i < 10; ++i)
        form->setSlotHeight(1, slot->slotHeight() + 0.1f);
    QCOMPARE(slot->height(), before + 1);
}

void TestSizing::accessibleValue_data()
{
    QTest::addColumn<QVariant>("set"); // after 2.5
    QTest::addColumn<QList<float>>("values");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("the same again") << QVariant(2.5) << QList<float>{2.5f};
    QTest::newRow("far above the maximum") << QVariant(1e300) << QList<float>{2.5f, 10.0f};
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN())
                         << QList<float>{2.5f};
    QTest::newRow("infinity") << QVariant(inf) << QList<float>{2.5f};
    QTest::newRow("minus infinity") << QVariant(-inf) << QList<float>{2.5f};
}

void TestSizing::accessibleValue()
{
    QFETCH(QVariant, set);
    QFETCH(QList<float>, values);
    SlotScrollBar *bar = form->ScrollBar3;
    recordValues(bar);
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), 10.0);
    value->setCurrentValue(2.5);
    value->setCurrentValue(set);
    QCOMPARE(this->values, values);
    QCOMPARE(value->currentValue().toDouble(), double(values.last()));
    float height = 77;
    for (float v : values)
        height += v;
    QCOMPARE(form->RadioButton3->slotHeight(), height);
}

void TestSizing::splitterDrag_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("moveTo");    // pointer y in the window while dragging
    QTest::addColumn<int>("releaseAt"); // and at release
    QTest::addColumn<int>("panel4");
    QTest::addColumn<int>("panel2");
    QTest::addColumn<bool>("clicked");
    // The press is at y 155, 5 into the splitter.
    QTest::newRow("down to the limit, released on it") << 480 << 600 << 366 << 361 << 20 << true;
    QTest::newRow("down past the limit, released off it")
        << 480 << 600 << 440 << 361 << 20 << false;
    QTest::newRow("up to the limit, released on it") << 480 << 0 << 25 << 20 << 361 << true;
    QTest::newRow("up past the limit, released off it") << 480 << 0 << 3 << 20 << 361 << false;
    QTest::newRow("within the limits") << 480 << 255 << 255 << 250 << 131 << true;
    // Lower than the question panel and the fixed bands: the answer panel is 0 high at the
    // press, and the limit is still the height that leaves it 20.
    QTest::newRow("short window, a small drag down") << 200 << 160 << 160 << 81 << 20 << false;
}

void TestSizing::splitterDrag()
{
    QFETCH(int, windowHeight);
    QFETCH(int, moveTo);
    QFETCH(int, releaseAt);
    QFETCH(int, panel4);
    QFETCH(int, panel2);
    QFETCH(bool, clicked);
    form->resize(338, windowHeight);
    QTRY_COMPARE(form->height(), windowHeight);
    QSignalSpy clicks(form->Splitter1, &SplitterBar::clicked);
    pressSplitter(155);
    this->moveTo(moveTo);
    QCOMPARE(form->Panel4->height(), panel4); // at once, before the release
    QCOMPARE(form->Panel2->height(), panel2);
    QCOMPARE(form->Splitter1->geometry().top(), panel4);
    this->moveTo(releaseAt);
    release(releaseAt);
    QCOMPARE(clicks.size(), clicked ? 1 : 0);
    const float slot = clicked ? float(panel2) / 3 : 77.0f;
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QCOMPARE(s->slotHeight(), slot);
}

void TestSizing::splitterDoubleClickClicksOnce()
{
    QSignalSpy clicks(form->Splitter1, &SplitterBar::clicked);
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(100, 155));
    QCOMPARE(clicks.size(), 1);
}

void TestSizing::splitterLimitsTakenAtPress()
{
    pressSplitter(155);
    form->resize(338, 400); // made lower during the drag
    QTRY_COMPARE(form->height(), 400);
    moveTo(700);
    QCOMPARE(form->Panel4->height(), 361); // the limit from the press
    QCOMPARE(form->Panel2->height(), 0);
    release(700);
    // A later press takes the new limits.
    pressSplitter(366);
    moveTo(10);
    QCOMPARE(form->Panel4->height(), 20);
    QCOMPARE(form->Panel2->height(), 281);
    release(10);
}

void TestSizing::grownSlotLeavesButtonsReachable()
{
    form->RadioButton3->setSlotHeight(600);
    const QPoint onButton = at(form->Button1, form->Button1->rect().center());
    QCOMPARE(form->childAt(onButton), form->Button1);
    QCOMPARE(form->childAt(at(form->Label1, form->Label1->rect().center())), form->Label1);
    QCOMPARE(form->childAt(at(form->Edit1, QPoint(20, 20))), form->Edit1);
    const qint32 before = form->engine().n_vopr;
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onButton);
    QCOMPARE(form->engine().n_vopr, before + 1);
    // The grown slot was clipped at the panel's edge, not drawn over the tallies.
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.pixelColor(at(form->Label1, QPoint(2, 2))),
             form->Panel3->grab().toImage().pixelColor(2, 2));
}

void TestSizing::lowWindowGivesZeroSlots()
{
    form->resize(338, 200);
    QTRY_COMPARE(form->height(), 200);
    QCOMPARE(form->Panel2->height(), 0);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QCOMPARE(s->slotHeight(), 0.0f);
    form->RadioButton1->setSlotHeight(50);
    form->Splitter1Click();
    QCOMPARE(form->RadioButton1->slotHeight(), 0.0f);
}

QTEST_MAIN(TestSizing)
#include "tst_sizing.moc"
