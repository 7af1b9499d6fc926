#pragma once

#include "banklines.h"
#include "quizwindow.h"

#include <QString>

// The drill itself: the position in the bank, stepping to the next task, judging an answer,
// and going to a task by its number. It works only through QuizWindow, so it never sees a
// widget. Errors leave as DrillError exceptions; the window's guard shows them.
class QuizEngine
{
public:
    QuizEngine(const BankLines &bank, QuizWindow &window) : m_bank(bank), m_window(window) {}

    // The sizes of sections 1 to 3, fixed: go-to forms the task code from them.
    static constexpr qint32 kEndOfSection1 = 386;
    static constexpr qint32 kEndOfSection2 = 1261;
    static constexpr qint32 kEndOfSection3 = 1506;

    void FormCreate();
    void Button1Click();
    void RadioButton1Click() { judge(1); }
    void RadioButton2Click() { judge(2); }
    void RadioButton3Click() { judge(3); }
    void Button2Click();
    void Splitter1Click();

    // Each slot a third of the answer panel, the panel's height read anew for each slot.
    void applyThirds();

    // The task code that go-to looks for when the user typed n ("1.00-5" for -5, "4.052" for 1558).
    static QString taskCodeFor(qint32 n);

    // Index of the next line to read; between presses, the header of the task shown next.
    qint32 n_str = 0;
    // Running number of the task on display; the next press shows n_vopr + 1.
    qint32 n_vopr = 0;
    // The line under test.
    QString s;

private:
    void judge(int slot);
    void fillSlot(int slot);
    void addOne(QuizWindow::Tally tally);

    const BankLines &m_bank;
    QuizWindow &m_window;
};
