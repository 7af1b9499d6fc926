// The real window on the offscreen platform: its controls, a drill done with the mouse and the
// keyboard, the message and error boxes, focus, sizing and accessibility.
#include "answerslot.h"
#include "bankmemo.h"
#include "boxcloser.h"
#include "pressbutton.h"
#include "realbank.h"
#include "slotscrollbar.h"
#include "splitterbar.h"
#include "tallylabel.h"
#include "unit1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

using namespace Qt::StringLiterals;

// init gives each test a new window, shown and active, and cleanup deletes it. A BoxCloser made in
// a test records each box the window opens, with its text, title, icon and button count, and runs
// onOpen while the box is up.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void controlsInDeclarationOrder();
    void geometry_data();
    void geometry();
    void slotsAfterFirstPress();
    void drillWithMouseAndSpace();
    void clicksThatDoNotCount_data();
    void clicksThatDoNotCount();
    void keysOnSlotsDoNothing();
    void doubleClickPressesTwice();
    void buttonsByKeyboard_data();
    void buttonsByKeyboard();
    void tabOrder();
    void mousePressFocuses();
    void errorBoxes_data();
    void errorBoxes();
    void listErrorShownUnchanged();
    void goToDuringAFailingScanStands();
    void keptBoxesShowEachTimeAfresh();
    void pressEndsWhenTheWindowIsTaken_data();
    void pressEndsWhenTheWindowIsTaken();
    void resizeChangesOnlyAnswerPanel();
    void lowWindowLeavesNoAnswerPanel();
    void narrowWindowKeepsResponding();
    void wholeWalkThroughTheWindow();
    void talliesKeepColours_data();
    void talliesKeepColours();
    void slotTextWrapsShortOfTheBar();
    void accessibility();

private:
    void press() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    void clickSlot(AnswerSlot *slot)
    {
        // Clicks x 30, halfway down the slot: on the slot itself, well left of the bar along its
        // right edge.
        QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(30, slot->height() / 2));
    }
    // Through the window system, as a real double click comes: press, release, press, release.
    void doubleClick(QWidget *w, QPoint pos)
    {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form, pos));
    }
    // Turns a name from the test data into the window itself for "Form1", or into the child with
    // that object name; the result is null when there is none.
    QWidget *named(const QString &name) const
    {
        if (name == u"Form1"_s)
            return form;
        return form->findChild<QWidget *>(name);
    }

    RealBank bank;
    TForm1 *form = nullptr;
};

void TestWindow::initTestCase()
{
    // Set once, before any window, so that verdict boxes can be compared with applicationTitle.
    QApplication::setApplicationName(TForm1::applicationTitle());
}

void TestWindow::init()
{
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestWindow::cleanup()
{
    delete form;
    form = nullptr;
    // Resets the application-wide palette and style sheet that talliesKeepColours sets, so they do
    // not carry into later tests.
    QApplication::setPalette(QPalette());
    qApp->setStyleSheet(QString());
}

void TestWindow::startState()
{
    QCOMPARE(form->windowTitle(), u"Form1"_s);
    QCOMPARE(form->size(), QSize(338, 480));
    QVERIFY(form->Memo2->toPlainText().isEmpty());
    QVERIFY(form->Memo2->isReadOnly());
    QCOMPARE(form->Memo2->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    for (AnswerSlot *slot : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QVERIFY(slot->isHidden());
    QCOMPARE(form->RadioButton1->text(), u"Ответ1"_s);
    QCOMPARE(form->RadioButton3->text(), u"Ответ3"_s);
    QCOMPARE(form->Label1->text(), u"0"_s);
    QCOMPARE(form->Label2->text(), u"0"_s);
    QCOMPARE(form->Button1->text(), u"Следующий вопрос"_s);
    QCOMPARE(form->Button2->text(), u"Перейти"_s);
    QVERIFY(form->Edit1->text().isEmpty());
    QVERIFY(form->Button1->isEnabled());
    QCOMPARE(form->engine().n_str, 0);
    QCOMPARE(form->engine().n_vopr, 0);
    // No control has the focus until Tab or a click.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(!focus || focus == form, focus ? qPrintable(focus->objectName()) : "");
    // The hidden bank list holds all 7518 lines; the cursor value 7518 is one past its end.
    QCOMPARE(form->Memo1->Lines().count(), 7518);
}

void TestWindow::controlsInDeclarationOrder()
{
    // The names and members are paired by index, 18 of each.
    const QStringList names = {
        u"RadioButton1"_s, u"RadioButton2"_s, u"RadioButton3"_s, u"Memo1"_s,   u"Button1"_s,
        u"Panel1"_s,       u"Panel2"_s,       u"Panel3"_s,       u"Label1"_s,  u"Label2"_s,
        u"Panel4"_s,       u"Splitter1"_s,    u"Memo2"_s,        u"Button2"_s, u"Edit1"_s,
        u"ScrollBar1"_s,   u"ScrollBar2"_s,   u"ScrollBar3"_s};
    const QObject *members[] = {
        form->RadioButton1, form->RadioButton2, form->RadioButton3, form->Memo1,   form->Button1,
        form->Panel1,       form->Panel2,       form->Panel3,       form->Label1,  form->Label2,
        form->Panel4,       form->Splitter1,    form->Memo2,        form->Button2, form->Edit1,
        form->ScrollBar1,   form->ScrollBar2,   form->ScrollBar3};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(members[i]->objectName(), names[i]);
    // Parents as the layout has them.
    QCOMPARE(form->Button1->parentWidget(), form->Panel1);
    QCOMPARE(form->Edit1->parentWidget(), form->Panel1);
    QCOMPARE(form->RadioButton2->parentWidget(), form->Panel2);
    QCOMPARE(form->ScrollBar2->parentWidget(), form->RadioButton2);
    QCOMPARE(form->Label2->parentWidget(), form->Panel3);
    QCOMPARE(form->Memo2->parentWidget(), form->Panel4);
    QCOMPARE(form->Splitter1->parentWidget(), form);
    // Stacking: the bands created later lie over the earlier ones.
    const QObjectList order = form->children();
    QVERIFY(order.indexOf(form->Panel1) < order.indexOf(form->Panel2));
    QVERIFY(order.indexOf(form->Panel3) < order.indexOf(form->Panel4));
    QVERIFY(order.indexOf(form->Panel4) < order.indexOf(form->Splitter1));
}

void TestWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // At 338x480, the bands are 150, 11, 231, 24 and 64 high, which add up to 480.
    QTest::newRow("Panel4") << u"Panel4"_s << QRect(0, 0, 338, 150);
    QTest::newRow("Memo2") << u"Memo2"_s << QRect(0, 0, 338, 150);
    QTest::newRow("Splitter1") << u"Splitter1"_s << QRect(0, 150, 338, 11);
    QTest::newRow("Panel2") << u"Panel2"_s << QRect(0, 161, 338, 231);
    QTest::newRow("Panel3") << u"Panel3"_s << QRect(0, 392, 338, 24);
    QTest::newRow("Label1") << u"Label1"_s << QRect(0, 0, 161, 24);
    // The two tallies overlap by one pixel, at x 160.
    QTest::newRow("Label2") << u"Label2"_s << QRect(160, 0, 178, 24);
    QTest::newRow("Panel1") << u"Panel1"_s << QRect(0, 416, 338, 64);
    QTest::newRow("Button1") << u"Button1"_s << QRect(0, 0, 161, 64);
    QTest::newRow("Button2") << u"Button2"_s << QRect(161, 0, 80, 64);
    // The entry reaches x 340, past the 338-wide panel, which clips it.
    QTest::newRow("Edit1, 3 past the edge") << u"Edit1"_s << QRect(241, 0, 100, 64);
}

void TestWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QWidget *w = named(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

// The first press splits the 231-high answer panel into three slots of 77, at y 0, 77 and 154,
// each with an 18-wide bar at x 320.
void TestWindow::slotsAfterFirstPress()
{
    press();
    const QRect expected[] = {{0, 0, 338, 77}, {0, 77, 338, 77}, {0, 154, 338, 77}};
    const AnswerSlot *slots[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(slots[i]->isVisible());
        QCOMPARE(slots[i]->slotHeight(), 77.0f);
        QCOMPARE(slots[i]->geometry(), expected[i]);
        QCOMPARE(slots[i]->scrollBar()->geometry(), QRect(320, 0, 18, 77));
    }
    QCOMPARE(form->Memo2->toPlainText(), u"1 "_s + bank.lines.at(1));
    QCOMPARE(form->RadioButton2->text(), bank.lines.at(3).mid(1));
    QCOMPARE(form->Edit1->text(), u"2"_s);
}

void TestWindow::drillWithMouseAndSpace()
{
    BoxCloser closer;
    // Three entries for each box shown, recorded by onOpen while that box is up.
    QList<bool> checkedWhileOpen; // slots 1..3 as the box shows over them
    closer.onOpen = [&](QMessageBox *) {
        for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
            checkedWhileOpen << s->isChecked();
    };
    press();

    clickSlot(form->RadioButton2); // correct
    QCOMPARE(closer.texts(), QStringList{u"Правильно"_s});
    // The verdict box opens before the clicked slot becomes checked.
    QCOMPARE(checkedWhileOpen, QList<bool>({false, false, false}));
    QVERIFY(form->RadioButton2->isChecked());
    QCOMPARE(form->Label1->text(), u"1"_s);

    clickSlot(form->RadioButton3); // wrong; the box opens while slot 2 still shows checked
    QCOMPARE(closer.texts().last(), u"Не правильно"_s);
    // mid(3) picks the second box's three states: only slot 2, from the first click, was checked
    // then.
    QCOMPARE(checkedWhileOpen.mid(3), QList<bool>({false, true, false}));
    QVERIFY(form->RadioButton3->isChecked());
    QVERIFY(!form->RadioButton2->isChecked());
    QCOMPARE(form->Label2->text(), u"1"_s);

    clickSlot(form->RadioButton3); // a checked slot clicked again counts again
    QCOMPARE(form->Label2->text(), u"2"_s);

    // Space on a focused unchecked slot clicks it, then checks it.
    form->RadioButton1->setFocus();
    QTest::keyClick(form->RadioButton1, Qt::Key_Space);
    QCOMPARE(closer.texts().last(), u"Не правильно"_s);
    QCOMPARE(form->Label2->text(), u"3"_s);
    QVERIFY(form->RadioButton1->isChecked());
    QVERIFY(!form->RadioButton3->isChecked());
    // ... but not a checked one.
    QTest::keyClick(form->RadioButton1, Qt::Key_Space);
    QCOMPARE(form->Label2->text(), u"3"_s);

    for (const BoxCloser::Box &box : closer.boxes) {
        QCOMPARE(box.title, TForm1::applicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, 1);
    }

    // The next press clears all three, though they form one exclusive group.
    press();
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QVERIFY(!s->isChecked());
    QCOMPARE(closer.boxes.size(), 4);
}

void TestWindow::clicksThatDoNotCount_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("right button") << 0;
    QTest::newRow("middle button") << 1;
    QTest::newRow("press on the scroll bar") << 2;
    QTest::newRow("hidden slot") << 3;
    // Kinds: 0 right button, 1 middle button, 2 a click on the bar's thumb, 3 a click on the panel
    // where the slot was before it was hidden, 4 a press on the slot released 40 pixels below it.
    QTest::newRow("released off the slot") << 4;
}

void TestWindow::clicksThatDoNotCount()
{
    QFETCH(int, kind);
    BoxCloser closer;
    press();
    AnswerSlot *slot = form->RadioButton2;
    const QPoint inside(30, slot->height() / 2);
    switch (kind) {
    case 0:
        QTest::mouseClick(slot, Qt::RightButton, {}, inside);
        break;
    case 1:
        QTest::mouseClick(slot, Qt::MiddleButton, {}, inside);
        break;
    case 2:
        QTest::mouseClick(slot->scrollBar(), Qt::LeftButton, {},
                          slot->scrollBar()->thumbRect().center());
        break;
    case 3:
        slot->hide();
        QTest::mouseClick(form->Panel2, Qt::LeftButton, {}, slot->geometry().center());
        break;
    case 4:
        QTest::mousePress(slot, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(slot, Qt::LeftButton, {}, QPoint(30, slot->height() + 40));
        break;
    }
    // None of these opens a box, checks the slot or changes a tally.
    QVERIFY(closer.boxes.isEmpty());
    QVERIFY(!slot->isChecked());
    QCOMPARE(form->Label1->text(), u"0"_s);
    QCOMPARE(form->Label2->text(), u"0"_s);
}

void TestWindow::keysOnSlotsDoNothing()
{
    BoxCloser closer;
    press();
    form->RadioButton2->setFocus();
    // None of these keys judges, checks or takes the focus off the slot.
    for (Qt::Key key :
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(form->RadioButton2, key);
    QVERIFY(closer.boxes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), form->RadioButton2);
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QVERIFY(!s->isChecked());

    // The second press of a double click is no second click.
    doubleClick(form->RadioButton1, QPoint(30, 20));
    // Slot 1 of the first task is wrong, so the double click's single click adds one wrong
    // verdict.
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(form->Label2->text(), u"1"_s);
}

// A double click on "next" counts as two presses, so the running number reaches 2.
void TestWindow::doubleClickPressesTwice()
{
    doubleClick(form->Button1, form->Button1->rect().center());
    QCOMPARE(form->engine().n_vopr, 2);
    QVERIFY(form->Memo2->toPlainText().startsWith(u"2 "_s));
}

void TestWindow::buttonsByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // presses is the running number each key should leave: 1 when the key activates "next", 0 when
    // it does not.
    QTest::addColumn<int>("presses");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

void TestWindow::buttonsByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->engine().n_vopr, presses);

    // A disabled "next" takes nothing.
    form->Button1->setEnabled(false);
    // The click reaches a disabled button, so the running number must still equal presses.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->engine().n_vopr, presses);
}

void TestWindow::tabOrder()
{
    press();
    // Starting from the window, Tab visits the buttons, the entry, the slots in the order 3, 2, 1,
    // and the question, then wraps to Button1 on the eighth Tab.
    const QList<QWidget *> expected = {form->Button1,      form->Button2,      form->Edit1,
                                       form->RadioButton3, form->RadioButton2, form->RadioButton1,
                                       form->Memo2,        form->Button1};
    form->setFocus();
    QList<QWidget *> seen;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    QCOMPARE(seen, expected);
}

void TestWindow::mousePressFocuses()
{
    BoxCloser closer;
    press();
    QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    // A marker that judges nothing keeps the verdict box, and its focus, out of the way.
    form->RadioButton1->setTag(2);
    // The click still focuses the slot even though no box opens.
    clickSlot(form->RadioButton1);
    QVERIFY(closer.boxes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), form->RadioButton1);
    // The splitter, the tallies and the panels take none.
    QTest::mouseClick(form->Splitter1, Qt::LeftButton, {}, QPoint(100, 5));
    QTest::mouseClick(form->Label2, Qt::LeftButton);
    QTest::mouseClick(form->Panel1, Qt::LeftButton, {}, QPoint(336, 30));
    QCOMPARE(QApplication::focusWidget(), form->RadioButton1);
    // A press anywhere on a bar goes to the bar alone: the focus stays on the slot it was on, so
    // the next Space judges that answer, not the one beside the bar.
    SlotScrollBar *bar = form->ScrollBar3;
    // A point on the track at x 9, halfway between the thumb's bottom and the down arrow's top.
    const QPoint track(9, (bar->thumbRect().bottom() + bar->downArrowRect().top()) / 2);
    for (const QPoint &part : {bar->upArrowRect().center(), bar->thumbRect().center(), track,
                               bar->downArrowRect().center()}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, part);
        QCOMPARE(QApplication::focusWidget(), form->RadioButton1);
    }
    // Any press on the slot itself still focuses it.
    QTest::mouseClick(form->RadioButton3, Qt::RightButton, {}, QPoint(30, 20));
    QCOMPARE(QApplication::focusWidget(), form->RadioButton3);
}

void TestWindow::errorBoxes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    // The box adds a full stop to the conversion message.
    QTest::newRow("empty") << QString() << u"'' is not a valid integer value."_s;
    QTest::newRow("letters") << u"abc"_s << u"'abc' is not a valid integer value."_s;
    QTest::newRow("no such task") << u"1558"_s << u"Нет задания с номером 1558."_s;
    // The recorded text must keep the markup and the entity exactly as typed.
    QTest::newRow("markup and an entity")
        << u"<i>x</i><br>&lt;"_s << u"'<i>x</i><br>&lt;' is not a valid integer value."_s;
}

void TestWindow::errorBoxes()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    BoxCloser closer;
    bool nextEnabledWhileOpen = true;
    closer.onOpen = [&](QMessageBox *) { nextEnabledWhileOpen = form->Button1->isEnabled(); };
    press();
    form->Edit1->setText(entry);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].title, u"Error"_s);
    QCOMPARE(closer.boxes[0].text, text);
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(closer.boxes[0].buttons, 1);
    // "next" stays enabled while the error box is up.
    QVERIFY(nextEnabledWhileOpen);
    QVERIFY(form->Button1->isEnabled());
    // The drill carries on from where it was.
    press();
    QVERIFY(form->Memo2->toPlainText().startsWith(u"2 "_s + bank.lines.at(6)));
}

void TestWindow::listErrorShownUnchanged()
{
    BoxCloser closer;
    form->engine().n_str = 7518;
    press();
    // The list error's own message is shown as it stands, with no full stop added.
    QCOMPARE(closer.texts(), QStringList{u"List index out of bounds (7518)"_s});
    QCOMPARE(closer.boxes[0].title, u"Error"_s);
    QVERIFY(form->Memo2->toPlainText().isEmpty());
    QVERIFY(form->RadioButton1->isHidden());
    QCOMPARE(TForm1::errorText(u"a,"_s), u"a,"_s); // a comma sorts before the full stop
    QCOMPARE(TForm1::errorText(u"ok."_s), u"ok."_s);
}

void TestWindow::goToDuringAFailingScanStands()
{
    BoxCloser closer;
    press();
    form->Edit1->setText(u"1558"_s);
    // While that scan runs, the user types 5 and presses "Перейти" again.
    bool pressedAgain = false;
    // With a zero delay, the timer can only fire in an event loop run during the first click's
    // handling. pressedAgain shows that the nested go-to really happened.
    QTimer::singleShot(0, form, [&] {
        pressedAgain = true;
        form->Edit1->setText(u"5"_s);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    });
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QVERIFY(pressedAgain);
    QCOMPARE(closer.texts(), QStringList{u"Нет задания с номером 1558."_s});
    // When the failing go-to ends after the nested one, it must not put back the cursor it found:
    // the jump to task 5 stands.
    QCOMPARE(form->engine().n_str, bank.byCode(u"1.005"_s).header);
    QCOMPARE(form->engine().n_vopr, 4);
    press();
    QCOMPARE(form->Memo2->toPlainText(),
             u"5 "_s + bank.lines.at(bank.byCode(u"1.005"_s).header + 1));
}

void TestWindow::keptBoxesShowEachTimeAfresh()
{
    // The window keeps its two boxes between uses: each showing must carry its own words, and
    // a box asked for while the kept one is still open must open (and close) on its own.
    BoxCloser closer;
    QStringList inner;
    closer.onOpen = [&](QMessageBox *) {
        // The guard lets the nested box open once, not again for later boxes.
        if (closer.boxes.size() != 1)
            return;
        BoxCloser innerCloser;
        form->showMessage(u"<b>вложенное</b>"_s);
        inner = innerCloser.texts();
    };
    press();
    clickSlot(form->RadioButton2);
    form->Edit1->setText(u"abc"_s);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    clickSlot(form->RadioButton1);
    form->Edit1->setText(u"1558"_s);
    QTest::mouseClick(form->Button2, Qt::LeftButton);

    QCOMPARE(inner, QStringList{u"<b>вложенное</b>"_s});
    QCOMPARE(closer.texts(),
             QStringList({u"Правильно"_s, u"'abc' is not a valid integer value."_s,
                          u"Не правильно"_s, u"Нет задания с номером 1558."_s}));
    // The boxes alternate: a verdict at even indices, and an error at odd ones.
    for (int i = 0; i < 4; ++i) {
        const bool error = i % 2 == 1;
        QCOMPARE(closer.boxes[i].title, error ? u"Error"_s : TForm1::applicationTitle());
        QCOMPARE(closer.boxes[i].icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
        QCOMPARE(closer.boxes[i].buttons, 1);
    }
    QCOMPARE(form->Label1->text(), u"1"_s);
    QCOMPARE(form->Label2->text(), u"1"_s);
}

void TestWindow::pressEndsWhenTheWindowIsTaken_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byBox"); // a verdict box over the window, or another window active
    // Each of three controls is held down while either a verdict box or another window takes the
    // window away.
    for (const bool byBox : {true, false}) {
        const char *by = byBox ? ", box" : ", other window";
        QTest::addRow("scroll bar arrow%s", by) << u"ScrollBar1"_s << byBox;
        QTest::addRow("slot%s", by) << u"RadioButton3"_s << byBox;
        QTest::addRow("splitter%s", by) << u"Splitter1"_s << byBox;
    }
}

void TestWindow::pressEndsWhenTheWindowIsTaken()
{
    QFETCH(QString, control);
    QFETCH(bool, byBox);
    BoxCloser closer;
    press();
    QWidget *w = named(control);
    // The point pressed: the bar's down arrow, the splitter at 100,5, or slot 3 at 30,20.
    const QPoint local = w == form->ScrollBar1  ? form->ScrollBar1->downArrowRect().center()
                         : w == form->Splitter1 ? QPoint(100, 5)
                                                : QPoint(30, 20);
    const QPoint at = w->mapTo(form, local);
    QSignalSpy barChanges(form->ScrollBar1, &SlotScrollBar::changed);
    QSignalSpy splitterClicks(form->Splitter1, &SplitterBar::clicked);
    const auto down = [&] {
        return w == form->ScrollBar1  ? form->ScrollBar1->isDown()
               : w == form->Splitter1 ? form->Splitter1->isDown()
                                      : form->RadioButton3->isDown();
    };

    // The button is held on the control while the window is taken from under it, for as long
    // as a held bar needs to repeat: the user judges the focused answer with Space, or turns to
    // another window.
    const auto awhile = [] {
        // Waits long enough for a held bar to start repeating and repeat twice.
        QTest::qWait(SlotScrollBar::kRepeatDelayMs + 2 * SlotScrollBar::kRepeatIntervalMs);
    };
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(down());
    if (byBox) {
        // The box opens while the mouse button is still held, and awhile keeps it up for the whole
        // wait.
        closer.onOpen = [&](QMessageBox *) { awhile(); };
        form->RadioButton2->setFocus(); // the correct answer of 1.001
        QTest::keyClick(form->RadioButton2, Qt::Key_Space);
        QCOMPARE(closer.texts(), QStringList{u"Правильно"_s});
        // Cleared so that later boxes are not held open.
        closer.onOpen = nullptr;
    } else {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        awhile();
        other.close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    QVERIFY(!down()); // nor drawn pressed
    QCOMPARE(barChanges.size(), 0);
    const qsizetype boxes = closer.boxes.size();

    // Back in the window, the button comes up over the control after a small move: that press
    // has ended, so it neither steps, drags nor clicks.
    QTest::mouseMove(form->windowHandle(), at + QPoint(0, 2));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at + QPoint(0, 2));
    QCOMPARE(barChanges.size(), 0);
    QCOMPARE(closer.boxes.size(), boxes);
    // The splitter did not drag: the question panel keeps its start height of 150.
    QCOMPARE(form->Panel4->height(), 150);
    QCOMPARE(splitterClicks.size(), 0);

    // The next click on it is a click like any other.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    // A new click on the arrow raises two changes, on the splitter one click signal, and on the
    // slot one verdict box.
    if (w == form->ScrollBar1)
        QCOMPARE(barChanges.size(), 2);
    else if (w == form->Splitter1)
        QCOMPARE(splitterClicks.size(), 1);
    else
        QCOMPARE(closer.boxes.size(), boxes + 1);
}

void TestWindow::resizeChangesOnlyAnswerPanel()
{
    press();
    form->resize(338, 600);
    // The extra height goes only to the answer panel: 600 - 150 - 99 = 351.
    QTRY_COMPARE(form->Panel2->height(), 351);
    QCOMPARE(form->Panel4->height(), 150);
    QCOMPARE(form->Panel1->geometry(), QRect(0, 536, 338, 64));
    QCOMPARE(form->Panel3->geometry(), QRect(0, 512, 338, 24));
    // Slot heights change only on the next press. That press, at 300 high with a 51-high panel,
    // gives 17 each.
    QCOMPARE(form->RadioButton1->slotHeight(), 77.0f); // until the next press
    form->resize(338, 300);
    QTRY_COMPARE(form->Panel2->height(), 51);
    QCOMPARE(form->RadioButton3->geometry().top(), 154); // reaches below the panel, clipped there
    press();
    QCOMPARE(form->RadioButton1->slotHeight(), 17.0f);
}

void TestWindow::lowWindowLeavesNoAnswerPanel()
{
    form->resize(338, 240);
    QTRY_COMPARE(form->height(), 240);
    // 240 - 150 - 99 is negative, so the answer panel gets no height, and the buttons sit at 240 -
    // 64 = 176.
    QCOMPARE(form->Panel2->height(), 0);
    QCOMPARE(form->Panel1->geometry(), QRect(0, 176, 338, 64));
    press();
    for (AnswerSlot *s : {form->RadioButton1, form->RadioButton2, form->RadioButton3})
        QCOMPARE(s->slotHeight(), 0.0f);
    // The buttons still work, over the question band they now overlap.
    press();
    QCOMPARE(form->engine().n_vopr, 2);
}

void TestWindow::narrowWindowKeepsResponding()
{
    press(); // a question that wraps
    // Every narrow width: a relayout loop in the question area would hang here.
    for (int w = 0; w <= 60; ++w) {
        form->resize(w, 480);
        // Events are run at each width so that any relayout the resize starts can take place.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    form->resize(338, 480);
    QTRY_COMPARE(form->width(), 338);
    press();
    QVERIFY(form->Memo2->toPlainText().startsWith(u"2 "_s));
}

void TestWindow::wholeWalkThroughTheWindow()
{
    BoxCloser closer;
    for (int k = 1; k <= 1557; ++k) {
        const RealBank::Task &task = bank.tasks[k - 1];
        press();
        QCOMPARE(form->Memo2->toPlainText(),
                 QString::number(k) + u' ' + bank.lines.at(task.header + 1));
        const AnswerSlot *slots[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(slots[n]->isVisible(), n < task.answers.size());
            if (n < task.answers.size()) {
                QCOMPARE(slots[n]->text(), task.answers[n].mid(1));
                QCOMPARE(slots[n]->tag(), task.answers[n].startsWith(u'#') ? 1 : 0);
            }
        }
        QCOMPARE(form->Edit1->text(), QString::number(k + 1));
        // Only the last press of the walk opens a box, the Конец message.
        QCOMPARE(closer.boxes.size(), k == 1557 ? 1 : 0);
    }
    QCOMPARE(closer.texts(), QStringList{u"Конец"_s});
    QCOMPARE(closer.boxes[0].title, TForm1::applicationTitle());
    // After the rewind, the window still shows the last task.
    QVERIFY(form->Memo2->toPlainText().startsWith(u"1557 "_s));
    press();
    QCOMPARE(form->Memo2->toPlainText(), u"1 "_s + bank.lines.at(1));
}

void TestWindow::talliesKeepColours_data()
{
    QTest::addColumn<QString>("look");
    QTest::newRow("default") << QString();
    QTest::newRow("dark palette") << u"palette"_s;
    QTest::newRow("style sheet colouring labels") << u"sheet"_s;
}

void TestWindow::talliesKeepColours()
{
    QFETCH(QString, look);
    if (look == u"palette"_s) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
    } else if (look == u"sheet"_s) {
        qApp->setStyleSheet(u"QLabel { color: white; background: black; }"_s);
    }
    // Each tally is enlarged to 22-pixel bold "88", grabbed, and its pixels are counted: there
    // must be more than 20 of its exact green or red. Under the style sheet, there must be no
    // white at all, which means the sheet's label colour is not used.
    for (auto [label, color] : {std::pair{form->Label1, QColor(0x00, 0x80, 0x00)},
                                std::pair{form->Label2, QColor(0xFF, 0x00, 0x00)}}) {
        QFont big = label->font();
        big.setPixelSize(22);
        big.setBold(true);
        label->setFont(big);
        label->setText(u"88"_s);
        const QImage image = label->grab().toImage();
        int exact = 0, white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                exact += c.rgb() == color.rgb();
                white += c.rgb() == QColor(Qt::white).rgb();
            }
        }
        QVERIFY2(exact > 20, qPrintable(label->objectName()));
        if (look == u"sheet"_s)
            QCOMPARE(white, 0);
    }
}

void TestWindow::slotTextWrapsShortOfTheBar()
{
    press();
    AnswerSlot *slot = form->RadioButton3; // the long answer of 1.001
    const QImage image = slot->grab().toImage();
    // The background is sampled 24 pixels in from the right edge, on row 2.
    const QColor background = image.pixelColor(image.width() - 24, 2);
    // No text is drawn in the band just left of the bar nor under it.
    int inked = 0;
    // Scans the three columns just left of the bar, over every row; each pixel must match that
    // background.
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - AnswerSlot::kBarWidth - 3;
             x < image.width() - AnswerSlot::kBarWidth; ++x)
            inked += image.pixelColor(x, y) != background;
    QCOMPARE(inked, 0);
}

void TestWindow::accessibility()
{
    BoxCloser closer;
    press();
    QAccessibleInterface *slot = QAccessible::queryAccessibleInterface(form->RadioButton2);
    QVERIFY(slot);
    QCOMPARE(slot->role(), QAccessible::RadioButton);
    // The accessible name is the slot's text with its blanks trimmed.
    QCOMPARE(slot->text(QAccessible::Name), bank.lines.at(3).mid(1).trimmed());
    QVERIFY(slot->state().checkable);
    QVERIFY(!slot->state().checked);
    QVERIFY(slot->actionInterface());
    // The press action judges the slot as a click does, and leaves it checked.
    slot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(closer.texts(), QStringList{u"Правильно"_s});
    QCOMPARE(form->Label1->text(), u"1"_s);
    QVERIFY(slot->state().checked);

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->Button1);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"Следующий вопрос"_s);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY waits for the action to take effect; the wait after it checks that the press happens
    // only once.
    QTRY_COMPARE(form->engine().n_vopr, 2);
    QTest::qWait(200);
    QCOMPARE(form->engine().n_vopr, 2); // once

    QAccessibleInterface *memo = QAccessible::queryAccessibleInterface(form->Memo2);
    QVERIFY(memo->textInterface());
    QVERIFY(memo->textInterface()
                ->text(0, memo->textInterface()->characterCount())
                .startsWith(u"2 "_s));

    QAccessibleInterface *tally = QAccessible::queryAccessibleInterface(form->Label1);
    QCOMPARE(tally->role(), QAccessible::StaticText);
    QCOMPARE(tally->text(QAccessible::Name), u"1"_s);

    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(form->Edit1);
    QCOMPARE(entry->role(), QAccessible::EditableText);
    // After two presses, the entry holds the next number, 3.
    QCOMPARE(entry->text(QAccessible::Value), u"3"_s);

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form->ScrollBar1);
    QCOMPARE(bar->role(), QAccessible::ScrollBar);
    QVERIFY(bar->valueInterface());
    QCOMPARE(bar->valueInterface()->maximumValue().toDouble(), 10.0);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Splitter1)->role(), QAccessible::Splitter);

    // The boxes read out their text.
    QString boxText;
    closer.onOpen = [&](QMessageBox *box) {
        // Joins the names of the box's accessible children with '|'; one of them must carry the
        // box's text.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        for (int i = 0; i < a->childCount(); ++i)
            boxText += a->child(i)->text(QAccessible::Name) + u'|';
    };
    clickSlot(form->RadioButton1);
    QVERIFY2(boxText.contains(closer.boxes.last().text), qPrintable(boxText));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
