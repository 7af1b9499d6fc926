/*
 * Turns a plain Enter or keypad Enter into a click, and passes a modified Space on unhandled;
 * every other key goes to QPushButton as usual.
 */
#include "pressbutton.h"

#include <QKeyEvent>

void PressButton::keyPressEvent(QKeyEvent *event)
{
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain) {
            click();
            return;
        }
        break;
    case Qt::Key_Space:
        // Ctrl+Space and the like are ignored here, so the parent widget sees them.
        if (!plain) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}
