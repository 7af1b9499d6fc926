#pragma once

#include "quizengine.h"
#include "quizwindow.h"

#include <QMessageBox>
#include <QWidget>
#include <functional>

class AnswerSlot;
class BankMemo;
class PressButton;
class QLineEdit;
class QPlainTextEdit;
class SlotScrollBar;
class SplitterBar;
class TallyLabel;

// The drill's one window. It lays out its bands itself (question panel and splitter at the
// top, the answer panel taking what is left, tallies and buttons at the bottom), gives the
// engine its controls through QuizWindow, and shows the engine's errors in the error box.
class TForm1 : public QWidget, public QuizWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The bands' fixed heights.
    static constexpr int kSplitterHeight = 11;
    static constexpr int kTalliesHeight = 24;
    static constexpr int kButtonsHeight = 64;

    // The title of the program's messages.
    static QString applicationTitle();
    // The error box's text: a full stop added when the last character sorts after ".".
    static QString errorText(const QString &message);

    // The controls, in the order the window declares them.
    AnswerSlot *RadioButton1 = nullptr;
    AnswerSlot *RadioButton2 = nullptr;
    AnswerSlot *RadioButton3 = nullptr;
    BankMemo *Memo1 = nullptr;
    PressButton *Button1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    TallyLabel *Label1 = nullptr;
    TallyLabel *Label2 = nullptr;
    QWidget *Panel4 = nullptr;
    SplitterBar *Splitter1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    PressButton *Button2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    SlotScrollBar *ScrollBar1 = nullptr;
    SlotScrollBar *ScrollBar2 = nullptr;
    SlotScrollBar *ScrollBar3 = nullptr;

    QuizEngine &engine() { return m_engine; }

    // The float heights the bands are laid out from.
    float panel4Height() const { return m_panel4Height; }
    float panel2Height() const;
    // What the window leaves the question and answer panels together; below 0 in a window
    // lower than the fixed bands.
    float panelsHeight() const;

public Q_SLOTS:
    void FormCreate();
    void Button1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Splitter1Click();
    void Button2Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();

public:
    // QuizWindow
    void setQuestionText(const QString &text) override;
    float questionAreaHeight() const override;
    void setQuestionPanelHeight(float height) override;
    void setSlotVisible(int slot, bool visible) override;
    void setSlotText(int slot, const QString &text) override;
    void setSlotChecked(int slot, bool checked) override;
    int slotTag(int slot) const override;
    void setSlotTag(int slot, int tag) override;
    float slotHeight(int slot) const override;
    void setSlotHeight(int slot, float height) override;
    float answerPanelHeight() const override;
    QString entryText() const override;
    void setEntryText(const QString &text) override;
    void setNextEnabled(bool enabled) override;
    QString tallyText(Tally tally) const override;
    void setTallyText(Tally tally, const QString &text) override;
    void showMessage(const QString &text) override;
    void processMessages() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createButtonsBand();
    void createAnswerBand();
    void createTalliesBand();
    void createQuestionBand();
    void connectHandlers();
    void setTabOrder();

    void layoutBands();
    void layoutButtons();
    void layoutSlots();
    void layoutTallies();

    AnswerSlot *answerSlot(int slot) const;
    void grow(AnswerSlot *slot, const SlotScrollBar *bar);

    // Runs a handler; an error it raises ends it there and is shown in the error box.
    void guarded(const std::function<void()> &handler);
    void runBox(QMessageBox *&kept, QMessageBox::Icon icon, const QString &title,
                const QString &text);

    float m_panel4Height = 150;
    QMessageBox *m_errorBox = nullptr;
    QMessageBox *m_messageBox = nullptr;
    QuizEngine m_engine;
};
