#pragma once

#include <QString>

// What the engine needs of the window, and nothing more. The real window implements it on its
// controls; the tests implement it with a recording fake. Every call comes from the engine's
// handlers, on the UI thread, in the order the handler's steps give.
class QuizWindow
{
public:
    enum class Tally { Correct, Wrong };

    virtual ~QuizWindow() = default;

    // The question area (Memo2): its text, and its height, which the question panel is set to.
    virtual void setQuestionText(const QString &text) = 0;
    virtual float questionAreaHeight() const = 0;
    virtual void setQuestionPanelHeight(float height) = 0;

    // Answer slots 1 to 3. Tag is the slot's marker: 1 when it shows the correct answer.
    virtual void setSlotVisible(int slot, bool visible) = 0;
    virtual void setSlotText(int slot, const QString &text) = 0;
    virtual void setSlotChecked(int slot, bool checked) = 0;
    virtual int slotTag(int slot) const = 0;
    virtual void setSlotTag(int slot, int tag) = 0;
    virtual float slotHeight(int slot) const = 0;
    virtual void setSlotHeight(int slot, float height) = 0;

    // The answer panel (Panel2), whose height the slots share.
    virtual float answerPanelHeight() const = 0;

    // The number entry (Edit1) and the next-question button (Button1).
    virtual QString entryText() const = 0;
    virtual void setEntryText(const QString &text) = 0;
    virtual void setNextEnabled(bool enabled) = 0;

    // The tallies, kept only as the labels' text.
    virtual QString tallyText(Tally tally) const = 0;
    virtual void setTallyText(Tally tally, const QString &text) = 0;

    // A modal message; returns when the user has closed it.
    virtual void showMessage(const QString &text) = 0;

    // Runs the window's pending events. Handlers, a second go-to among them, may run inside.
    virtual void processMessages() = 0;
};
