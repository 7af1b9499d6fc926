#pragma once

#include <QEvent>

// Whether the event takes the window from under a held mouse button: a modal box blocks it, or
// another window becomes the active one. The release may then never reach the control, so a
// press it keeps would repeat, drag or look pressed on its own; the control ends it here.
inline bool endsPress(const QEvent *event)
{
    return event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate;
}
