#pragma once

#include <QAccessibleWidget>

class SlotScrollBar;

// A slot's scroll bar for assistive tools: a scroll bar whose value, 0 to 10, can be read and
// set; a set value that changes it raises one change, like a step.
class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleScrollBar(SlotScrollBar *bar);

    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SlotScrollBar *bar() const;
};
