/*
 * Builds the window from four bands and a splitter, positions every widget by hand from float
 * heights, and passes each user action to m_engine through guarded(), which turns any exception
 * into an error box. The question panel's height m_panel4Height is the shared layout state: the
 * splitter, setQuestionPanelHeight and layoutBands read or write it, and each write is followed by
 * a full layout. The accessors at the end reach the slots and tallies by number or Tally, so a
 * caller holding the window needs no widget pointers. Message boxes are built once and reused
 * through runBox.
 */
#include "unit1.h"

#include "accessibility.h"
#include "answerslot.h"
#include "bankmemo.h"
#include "drillerror.h"
#include "pressbutton.h"
#include "slotscrollbar.h"
#include "splitterbar.h"
#include "tallylabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>

#include <cmath>
#include <iterator>

namespace {

// std::lround rounds halves away from zero, so 78.5 becomes 79 and -0.5 becomes -1.
int rounded(float v)
{
    return int(std::lround(v));
}

QWidget *panel(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

// Widgets are created before the connections and tab order that need them. layoutBands is called
// directly because the window is not shown yet, and FormCreate runs last, on a fully built window.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent), Memo1(new BankMemo(this)), m_engine(Memo1->Lines(), *this)
{
    installAccessibleControls();
    setObjectName(QStringLiteral("Form1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The window itself holds the focus at first, so that no control has it until Tab or a
    // click; with no focus policy of its own a click elsewhere never hands the focus back to it.
    setFocusPolicy(Qt::NoFocus);

    // Creation order is stacking order: later bands are drawn over earlier ones.
    createButtonsBand();
    createAnswerBand();
    createTalliesBand();
    createQuestionBand();
    connectHandlers();
    setTabOrder();

    resize(338, 480);
    layoutBands();
    setFocus();
    FormCreate();
}

TForm1::~TForm1() = default;

QString TForm1::applicationTitle()
{
    return QStringLiteral("Тренажёр по недвижимости");
}

// A message ending in a character that comes after '.' in code order, such as "Bad input", gets a
// full stop. An ending of '.' itself or of an earlier character like '!' or ')' is left as it is,
// and an empty message stays empty.
QString TForm1::errorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TForm1::createButtonsBand()
{
    Panel1 = panel(QStringLiteral("Panel1"), this);
    Button1 = new PressButton(QStringLiteral("Следующий вопрос"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new PressButton(QStringLiteral("Перейти"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Номер задания"));
}

void TForm1::createAnswerBand()
{
    Panel2 = panel(QStringLiteral("Panel2"), this);
    // The slots clip at the panel's lower edge, so they never cover the tallies and buttons.
    RadioButton3 = new AnswerSlot(QStringLiteral("Ответ3"), Panel2);
    RadioButton2 = new AnswerSlot(QStringLiteral("Ответ2"), Panel2);
    RadioButton1 = new AnswerSlot(QStringLiteral("Ответ1"), Panel2);
    // Object names follow this list's order, 1 to 3, not the creation order above.
    int n = 0;
    for (AnswerSlot *slot : {RadioButton1, RadioButton2, RadioButton3}) {
        const QString number = QString::number(++n);
        slot->setObjectName(QStringLiteral("RadioButton") + number);
        slot->scrollBar()->setObjectName(QStringLiteral("ScrollBar") + number);
        // Three slots of 78 stack to 234 before any growth.
        slot->setSlotHeight(78);
    }
    ScrollBar1 = RadioButton1->scrollBar();
    ScrollBar2 = RadioButton2->scrollBar();
    ScrollBar3 = RadioButton3->scrollBar();
}

void TForm1::createTalliesBand()
{
    Panel3 = panel(QStringLiteral("Panel3"), this);
    Label1 = new TallyLabel(QStringLiteral("0"), QColor(0x00, 0x80, 0x00), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleDescription(QStringLiteral("Правильных ответов"));
    Label2 = new TallyLabel(QStringLiteral("0"), QColor(0xFF, 0x00, 0x00), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAccessibleDescription(QStringLiteral("Неправильных ответов"));
}

void TForm1::createQuestionBand()
{
    Panel4 = panel(QStringLiteral("Panel4"), this);
    Memo2 = new QPlainTextEdit(Panel4);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo2->setTabChangesFocus(true);
    Memo2->setAccessibleName(QStringLiteral("Вопрос"));

    Splitter1 = new SplitterBar(this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setMinimumSize(20);
    Splitter1->heightAbove = [this] { return m_panel4Height; };
    Splitter1->sharedHeight = [this] { return panelsHeight(); };
    // No clamping here: the splitter already holds the height within the limits it took at the
    // press.
    Splitter1->setHeightAbove = [this](float h) {
        m_panel4Height = h;
        layoutBands();
    };
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(RadioButton1, &AnswerSlot::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &AnswerSlot::clicked, this, &TForm1::RadioButton2Click);
    connect(RadioButton3, &AnswerSlot::clicked, this, &TForm1::RadioButton3Click);
    connect(ScrollBar1, &SlotScrollBar::changed, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &SlotScrollBar::changed, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &SlotScrollBar::changed, this, &TForm1::ScrollBar3Change);
    connect(Splitter1, &SplitterBar::clicked, this, &TForm1::Splitter1Click);
    for (AnswerSlot *slot : {RadioButton1, RadioButton2, RadioButton3})
        connect(slot, &AnswerSlot::heightChanged, this, &TForm1::layoutSlots);
}

void TForm1::setTabOrder()
{
    // Tab goes through the answers from 3 up to 1, then into the question.
    QWidget *order[] = {Button1, Button2, Edit1, RadioButton3, RadioButton2, RadioButton1, Memo2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// --- layout ---------------------------------------------------------------------------------

float TForm1::panelsHeight() const
{
    return float(height()) - kSplitterHeight - kTalliesHeight - kButtonsHeight;
}

float TForm1::panel2Height() const
{
    // When the question panel takes all of the shared height, the answer panel gets 0, never a
    // negative height.
    const float left = panelsHeight() - m_panel4Height;
    return left > 0 ? left : 0;
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBands();
}

void TForm1::layoutBands()
{
    // Panel4 and Splitter1 come from the last band created, so once Panel4 exists every widget
    // used below exists too.
    if (!Panel4)
        return;
    const int w = width();
    const int h = height();
    // Rounded once and reused, so the splitter starts exactly where the question panel ends and
    // the answer panel starts exactly below the splitter.
    const int top = rounded(m_panel4Height);
    Panel4->setGeometry(0, 0, w, top);
    // Qt 6.4's word-wrapped text edit relayouts for ever when it is about as narrow as its scroll
    // bar, the bar coming and going; a bar that stays there keeps a very narrow window usable.
    const int narrow =
        2 * Memo2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo2) + 16;
    Memo2->setVerticalScrollBarPolicy(w < narrow ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    Memo2->setGeometry(0, 0, w, top);
    Splitter1->setGeometry(0, top, w, kSplitterHeight);
    Panel2->setGeometry(0, top + kSplitterHeight, w, rounded(panel2Height()));
    // The tallies and buttons are pinned to the bottom edge whatever the question panel's height.
    Panel3->setGeometry(0, h - kButtonsHeight - kTalliesHeight, w, kTalliesHeight);
    Panel1->setGeometry(0, h - kButtonsHeight, w, kButtonsHeight);
    layoutButtons();
    layoutTallies();
    layoutSlots();
}

void TForm1::layoutButtons()
{
    const int h = Panel1->height();
    // With these fixed widths Edit1 starts at 161 + 80 = 241 and ends at 341, past the initial
    // width of 338.
    Button1->setGeometry(0, 0, 161, h);
    Button2->setGeometry(161, 0, 80, h);
    Edit1->setGeometry(241, 0, 100, h); // keeps its width even past the window's edge
}

void TForm1::layoutTallies()
{
    const int h = Panel3->height();
    Label1->setGeometry(0, 0, 161, h);
    // Right-aligned: at width 338, Label2 spans 160 to 338.
    Label2->setGeometry(Panel3->width() - 178, 0, 178, h);
}

void TForm1::layoutSlots()
{
    if (!RadioButton1)
        return;
    // Stacked from the top with their own float heights; hidden slots take no room.
    float y = 0;
    for (AnswerSlot *slot : {RadioButton1, RadioButton2, RadioButton3}) {
        if (slot->isHidden())
            continue;
        // The running sum is rounded, not each height, so slots leave no gaps. Three slots of 78.4
        // get tops 0, 78 and 157 and heights 78, 79 and 78.
        const int top = rounded(y);
        y += slot->slotHeight();
        slot->setGeometry(0, top, Panel2->width(), rounded(y) - top);
    }
}

// --- handlers -------------------------------------------------------------------------------

void TForm1::guarded(const std::function<void()> &handler)
{
    // No exception leaves this call into Qt's event loop. A DrillError gives its own message, a
    // standard exception its what() text, and anything else a fixed text.
    QString message;
    try {
        handler();
        return;
    } catch (const DrillError &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // The box opens only after the handler has unwound.
    runBox(m_errorBox, QMessageBox::Critical, QStringLiteral("Error"), errorText(message));
}

// Building a box costs more than all the rest of a judged click, so each kind is kept after
// its first use. A box asked for while the kept one is still open gets a box of its own.
// The text is shown as it is: an error repeats what the user typed, which is no markup.
void TForm1::runBox(QMessageBox *&kept, QMessageBox::Icon icon, const QString &title,
                    const QString &text)
{
    // The kept box can still be open when this is reached from an event run inside its exec()
    // loop, for instance through processMessages. Reusing it would change the open box's text, so
    // a temporary box is stacked on top instead.
    if (kept && kept->isVisible()) {
        QMessageBox box(icon, title, QString(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.exec();
        return;
    }
    if (!kept) {
        // Parented to the window, so it lives as long as the window; Qt::PlainText keeps '<' and
        // '&' in the text as they are.
        kept = new QMessageBox(icon, title, QString(), QMessageBox::Ok, this);
        kept->setTextFormat(Qt::PlainText);
    }
    kept->setText(text);
    // exec() blocks in its own event loop until the box is closed.
    kept->exec();
}

void TForm1::FormCreate()
{
    // Runs from the constructor, so a failure here shows its box before the window itself is
    // shown.
    guarded([this] { m_engine.FormCreate(); });
}

void TForm1::Button1Click()
{
    guarded([this] { m_engine.Button1Click(); });
}

void TForm1::RadioButton1Click()
{
    guarded([this] { m_engine.RadioButton1Click(); });
}

void TForm1::RadioButton2Click()
{
    guarded([this] { m_engine.RadioButton2Click(); });
}

void TForm1::RadioButton3Click()
{
    guarded([this] { m_engine.RadioButton3Click(); });
}

void TForm1::Splitter1Click()
{
    guarded([this] { m_engine.Splitter1Click(); });
}

void TForm1::Button2Click()
{
    guarded([this] { m_engine.Button2Click(); });
}

// The bar's whole value is added at every change, so the slot only ever grows.
void TForm1::grow(AnswerSlot *slot, const SlotScrollBar *bar)
{
    // Example: an arrow click moves a bar at 0 to 0.1 and then to 0.2, so a slot of 78 grows to
    // 78.1 and then to 78.3.
    slot->setSlotHeight(slot->slotHeight() + bar->value());
}

void TForm1::ScrollBar1Change()
{
    grow(RadioButton1, ScrollBar1);
}

void TForm1::ScrollBar2Change()
{
    grow(RadioButton2, ScrollBar2);
}

void TForm1::ScrollBar3Change()
{
    grow(RadioButton3, ScrollBar3);
}

// --- QuizWindow -----------------------------------------------------------------------------

AnswerSlot *TForm1::answerSlot(int slot) const
{
    // Any number other than 1 or 2, including 0 and 4, gives RadioButton3.
    switch (slot) {
    case 1:
        return RadioButton1;
    case 2:
        return RadioButton2;
    default:
        return RadioButton3;
    }
}

void TForm1::setQuestionText(const QString &text)
{
    Memo2->setPlainText(text);
}

float TForm1::questionAreaHeight() const
{
    return m_panel4Height; // the memo fills its panel exactly
}

void TForm1::setQuestionPanelHeight(float height)
{
    // Negative heights become 0. There is no upper limit, so a larger height leaves the answer
    // panel 0 high.
    m_panel4Height = height > 0 ? height : 0;
    layoutBands();
}

void TForm1::setSlotVisible(int slot, bool visible)
{
    answerSlot(slot)->setVisible(visible);
    // Relaid at once, so the slots below move up into the hidden slot's room.
    layoutSlots();
}

void TForm1::setSlotText(int slot, const QString &text)
{
    answerSlot(slot)->setText(text);
}

void TForm1::setSlotChecked(int slot, bool checked)
{
    // Only this slot changes; the others keep their state, so a caller must clear them itself.
    answerSlot(slot)->setChecked(checked);
}

int TForm1::slotTag(int slot) const
{
    return answerSlot(slot)->tag();
}

void TForm1::setSlotTag(int slot, int tag)
{
    answerSlot(slot)->setTag(tag);
}

float TForm1::slotHeight(int slot) const
{
    return answerSlot(slot)->slotHeight();
}

void TForm1::setSlotHeight(int slot, float height)
{
    answerSlot(slot)->setSlotHeight(height);
}

float TForm1::answerPanelHeight() const
{
    return panel2Height();
}

QString TForm1::entryText() const
{
    return Edit1->text();
}

void TForm1::setEntryText(const QString &text)
{
    Edit1->setText(text);
}

void TForm1::setNextEnabled(bool enabled)
{
    Button1->setEnabled(enabled);
}

QString TForm1::tallyText(Tally tally) const
{
    // Any Tally other than Correct reads Label2.
    return (tally == Tally::Correct ? Label1 : Label2)->text();
}

void TForm1::setTallyText(Tally tally, const QString &text)
{
    (tally == Tally::Correct ? Label1 : Label2)->setText(text);
}

void TForm1::showMessage(const QString &text)
{
    // The same reuse as for errors, with the program's title and no icon.
    runBox(m_messageBox, QMessageBox::NoIcon, applicationTitle(), text);
}

void TForm1::processMessages()
{
    // Runs pending events, input included, inside the current handler; this is one way a second
    // box can be requested while the first is still open.
    QCoreApplication::processEvents();
}
