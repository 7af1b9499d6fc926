/*
 * Presents an AnswerSlot to assistive tools. Its name comes from the slot's trimmed text and its
 * checked flag from isChecked. Its single press action calls activate, which is what a completed
 * click does.
 */
#include "accessibleanswerslot.h"

#include "answerslot.h"

AccessibleAnswerSlot::AccessibleAnswerSlot(AnswerSlot *slot)
    : QAccessibleWidget(slot, QAccessible::RadioButton)
{}

AnswerSlot *AccessibleAnswerSlot::answerSlot() const
{
    // The widget is always the AnswerSlot given to the constructor, so this cast holds.
    return static_cast<AnswerSlot *>(widget());
}

QString AccessibleAnswerSlot::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return answerSlot()->text().trimmed();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleAnswerSlot::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Checkable is set on every call, so unchecked slots are also reported as selectable.
    s.checkable = true;
    s.checked = answerSlot()->isChecked();
    return s;
}

QStringList AccessibleAnswerSlot::actionNames() const
{
    return {pressAction()};
}

void AccessibleAnswerSlot::doAction(const QString &actionName)
{
    // A hidden or disabled slot ignores the action.
    if (actionName == pressAction() && answerSlot()->isVisible() && answerSlot()->isEnabled())
        answerSlot()->activate();
}

QStringList AccessibleAnswerSlot::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return {};
}
