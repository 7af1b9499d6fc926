/*
 * Stands in for QuizWindow in tests, using public fields that a test sets and reads directly;
 * every getter returns a field and every setter writes one. Question text, slot visibility, the
 * next button, tally changes and messages also append a tagged entry to log. This lets a test
 * check the order of those calls within one handler. processMessages counts its calls and runs
 * onProcess, so a test can re-enter the engine in the middle of a go-to scan. Slot numbers index
 * slot[] directly, so they must be 1 to 3.
 */
#pragma once

#include "quizwindow.h"

#include <QStringList>
#include <functional>

// A window made of plain fields, recording the calls that matter for order: the question
// text, slot visibility, messages and the next button.
class FakeWindow : public QuizWindow
{
public:
    // Slots start visible with tag 0, so only an explicit hide or setSlotTag changes them.
    struct Slot
    {
        bool visible = true;
        QString text;
        bool checked = false;
        int tag = 0;
        float height = 78;
    };

    QString question;
    // questionAreaHeight returns memoHeight, and questionPanelHeight keeps what the engine set, so
    // a test can see one copied into the other.
    float memoHeight = 150;
    float questionPanelHeight = 150;
    // With 231, applyThirds sets every slot to 77.
    float panelHeight = 231;
    Slot slot[4]; // 1-based, slot[0] unused
    QString entry;
    bool nextEnabled = true;
    // Indexed by int(Tally), which is 0 for Correct and 1 for Wrong. Both start as "0" so that
    // StrToInt in the engine's addOne can read them.
    QString tally[2] = {QStringLiteral("0"), QStringLiteral("0")};
    QStringList messages;
    QStringList log;
    int processCalls = 0;
    std::function<void()> onProcess; // runs inside processMessages, as queued events would

    void setQuestionText(const QString &text) override
    {
        question = text;
        log << QStringLiteral("question:") + text;
    }
    float questionAreaHeight() const override { return memoHeight; }
    void setQuestionPanelHeight(float height) override { questionPanelHeight = height; }
    void setSlotVisible(int n, bool visible) override
    {
        slot[n].visible = visible;
        log << (visible ? QStringLiteral("show:") : QStringLiteral("hide:")) + QString::number(n);
    }
    void setSlotText(int n, const QString &text) override { slot[n].text = text; }
    void setSlotChecked(int n, bool checked) override { slot[n].checked = checked; }
    int slotTag(int n) const override { return slot[n].tag; }
    void setSlotTag(int n, int tag) override { slot[n].tag = tag; }
    float slotHeight(int n) const override { return slot[n].height; }
    void setSlotHeight(int n, float height) override { slot[n].height = height; }
    float answerPanelHeight() const override { return panelHeight; }
    QString entryText() const override { return entry; }
    void setEntryText(const QString &text) override { entry = text; }
    void setNextEnabled(bool enabled) override
    {
        nextEnabled = enabled;
        log << (enabled ? QStringLiteral("next:on") : QStringLiteral("next:off"));
    }
    QString tallyText(Tally t) const override { return tally[int(t)]; }
    void setTallyText(Tally t, const QString &text) override
    {
        tally[int(t)] = text;
        // After the first correct answer the entry reads "tally0:1".
        log << QStringLiteral("tally%1:%2").arg(int(t)).arg(text);
    }
    void showMessage(const QString &text) override
    {
        messages << text;
        log << QStringLiteral("message:") + text;
    }
    void processMessages() override
    {
        // Counted before onProcess runs, so a nested go-to started from onProcess is included in
        // the count.
        ++processCalls;
        if (onProcess)
            onProcess();
    }
};
