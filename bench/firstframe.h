#pragma once

#include <QWidget>

// Ends a start-up probe once the window's first frame has been painted and handed to the
// platform. By default the process ends right there, so the figure is start-up and nothing
// after it: Qt's teardown is no part of start-up, and for an empty window it even does work
// the drill has done earlier (it reads fontconfig's configuration on the way out).
// BENCH_PROBE_EXIT=teardown leaves the event loop instead and returns from main as usual.
class FirstFrame : public QObject
{
public:
    // A probe that never paints fails after this long instead of hanging the run.
    static constexpr int kGiveUpMs = 10000;

    explicit FirstFrame(QWidget *window);

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_painted = false;
    bool m_teardown = false;
};
