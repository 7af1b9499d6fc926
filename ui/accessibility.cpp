/*
 * Registers a single accessibility factory that gives answer slots, slot scroll bars and splitter
 * bars their own interfaces. installAccessibleControls installs it on its first call only.
 */
#include "accessibility.h"

#include "accessibleanswerslot.h"
#include "accessiblescrollbar.h"
#include "answerslot.h"
#include "slotscrollbar.h"
#include "splitterbar.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *controlsFactory(const QString &, QObject *object)
{
    if (auto *slot = qobject_cast<AnswerSlot *>(object))
        return new AccessibleAnswerSlot(slot);
    if (auto *bar = qobject_cast<SlotScrollBar *>(object))
        return new AccessibleScrollBar(bar);
    if (auto *splitter = qobject_cast<SplitterBar *>(object))
        return new QAccessibleWidget(splitter, QAccessible::Splitter);
    // A null return lets Qt fall back to its other factories and its default interfaces.
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // A function-local static is initialised once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
