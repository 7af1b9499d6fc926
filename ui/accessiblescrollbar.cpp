#include "accessiblescrollbar.h"

#include "slotscrollbar.h"

#include <algorithm>
#include <cmath>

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

// A value that is not finite names no place on the bar and is refused; a finite one is cut to
// the range while it is still a double, since a float could not hold every double.
void AccessibleScrollBar::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok && std::isfinite(v))
        bar()->setValue(float(std::clamp(v, 0.0, double(SlotScrollBar::kMaximum))));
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
