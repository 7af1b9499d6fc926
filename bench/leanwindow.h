#pragma once

#include "quizwindow.h"

// A window of plain fields that records nothing, so that a press through it costs the engine's
// own work and little else: the engine's share of a press through the real window.
class LeanWindow : public QuizWindow
{
public:
    struct Slot
    {
        bool visible = true;
        QString text;
        bool checked = false;
        int tag = 0;
        float height = 78;
    };

    QString question;
    Slot slot[4]; // 1-based
    QString entry;
    bool nextEnabled = true;
    QString tally[2] = {QStringLiteral("0"), QStringLiteral("0")};
    int messages = 0;

    void setQuestionText(const QString &text) override { question = text; }
    float questionAreaHeight() const override { return 150; }
    void setQuestionPanelHeight(float) override {}
    void setSlotVisible(int n, bool visible) override { slot[n].visible = visible; }
    void setSlotText(int n, const QString &text) override { slot[n].text = text; }
    void setSlotChecked(int n, bool checked) override { slot[n].checked = checked; }
    int slotTag(int n) const override { return slot[n].tag; }
    void setSlotTag(int n, int tag) override { slot[n].tag = tag; }
    float slotHeight(int n) const override { return slot[n].height; }
    void setSlotHeight(int n, float height) override { slot[n].height = height; }
    float answerPanelHeight() const override { return 231; }
    QString entryText() const override { return entry; }
    void setEntryText(const QString &text) override { entry = text; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    QString tallyText(Tally t) const override { return tally[int(t)]; }
    void setTallyText(Tally t, const QString &text) override { tally[int(t)] = text; }
    void showMessage(const QString &) override { ++messages; }
    void processMessages() override {}
};
