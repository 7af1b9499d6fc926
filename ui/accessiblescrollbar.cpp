#include "accessiblescrollbar.h"

#include "slotscrollbar.h"

AccessibleScrollBar::AccessibleScrollBar(SlotScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{}

SlotScrollBar *AccessibleScrollBar::bar() const
{
    return static_cast<SlotScrollBar *>(widget());
}

void *AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleScrollBar::currentValue() const
{
    return double(bar()->value());
}

void AccessibleScrollBar::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok)
        bar()->setValue(float(v));
}

QVariant AccessibleScrollBar::maximumValue() const
{
    return double(SlotScrollBar::kMaximum);
}

QVariant AccessibleScrollBar::minimumValue() const
{
    return 0.0;
}

QVariant AccessibleScrollBar::minimumStepSize() const
{
    return double(SlotScrollBar::kStep);
}
