#include "firstframe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

FirstFrame::FirstFrame(QWidget *window)
    : m_teardown(qgetenv("BENCH_PROBE_EXIT") == QByteArrayLiteral("teardown"))
{
    window->installEventFilter(this);
    QTimer::singleShot(kGiveUpMs, this, [] { QCoreApplication::exit(3); });
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The window is painted first, then its children, then the backing store is flushed,
        // all in one call: a queued call runs only once that frame is out.
        QMetaObject::invokeMethod(
            qApp,
            [teardown = m_teardown] {
                if (teardown) {
                    QCoreApplication::quit();
                    return;
                }
                std::fflush(nullptr);
                std::_Exit(0);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
