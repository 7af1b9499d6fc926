/*
 * Forwards every call to a wrapped QuizWindow, which is held by reference and must outlive this
 * one. Each call that changes the window or shows or processes something runs through timed. timed
 * measures the call with the steady clock and adds its elapsed seconds, and one call, to maps
 * keyed by the operation's name. Calls that only read state are forwarded untimed, so their cost
 * never shows in the totals. Nothing here resets the maps, so totals keep growing for the
 * wrapper's whole life.
 */
#pragma once

#include "quizwindow.h"

#include <chrono>
#include <map>
#include <string>

// Passes every call on to a real window and adds up the time each kind of call takes, to show
// which of the window's operations a press spends its time in.
class TimedWindow : public QuizWindow
{
public:
    explicit TimedWindow(QuizWindow &inner) : m_inner(inner) {}

    // Total wall-clock seconds per operation name. A key appears on its first timed call, so an
    // operation that was never called has no entry.
    std::map<std::string, double> seconds; // by operation
    // Timed calls per name, so seconds[name] / calls[name] is the mean time of one call.
    std::map<std::string, long long> calls;

    void setQuestionText(const QString &text) override
    {
        timed("setQuestionText", [&] { m_inner.setQuestionText(text); });
    }
    float questionAreaHeight() const override { return m_inner.questionAreaHeight(); }
    void setQuestionPanelHeight(float height) override
    {
        timed("setQuestionPanelHeight", [&] { m_inner.setQuestionPanelHeight(height); });
    }
    void setSlotVisible(int slot, bool visible) override
    {
        timed("setSlotVisible", [&] { m_inner.setSlotVisible(slot, visible); });
    }
    void setSlotText(int slot, const QString &text) override
    {
        timed("setSlotText", [&] { m_inner.setSlotText(slot, text); });
    }
    void setSlotChecked(int slot, bool checked) override
    {
        timed("setSlotChecked", [&] { m_inner.setSlotChecked(slot, checked); });
    }
    int slotTag(int slot) const override { return m_inner.slotTag(slot); }
    void setSlotTag(int slot, int tag) override
    {
        timed("setSlotTag", [&] { m_inner.setSlotTag(slot, tag); });
    }
    float slotHeight(int slot) const override { return m_inner.slotHeight(slot); }
    void setSlotHeight(int slot, float height) override
    {
        timed("setSlotHeight", [&] { m_inner.setSlotHeight(slot, height); });
    }
    float answerPanelHeight() const override { return m_inner.answerPanelHeight(); }
    QString entryText() const override { return m_inner.entryText(); }
    void setEntryText(const QString &text) override
    {
        timed("setEntryText", [&] { m_inner.setEntryText(text); });
    }
    void setNextEnabled(bool enabled) override
    {
        timed("setNextEnabled", [&] { m_inner.setNextEnabled(enabled); });
    }
    QString tallyText(Tally tally) const override { return m_inner.tallyText(tally); }
    void setTallyText(Tally tally, const QString &text) override
    {
        timed("setTallyText", [&] { m_inner.setTallyText(tally, text); });
    }
    void showMessage(const QString &text) override
    {
        timed("showMessage", [&] { m_inner.showMessage(text); });
    }
    void processMessages() override
    {
        // The time counted here includes everything the inner window runs while it processes its
        // pending events.
        timed("processMessages", [&] { m_inner.processMessages(); });
    }

private:
    // Both maps are updated only after call returns, so a call that throws adds neither time nor a
    // count.
    template <class F> void timed(const char *name, F &&call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        seconds[name] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++calls[name];
    }

    QuizWindow &m_inner;
};
