#pragma once

#include <QAccessibleWidget>

class AnswerSlot;

// An answer slot as a screen reader sees it: a radio button named by its answer, checked or
// not, whose press action does what a click does.
class AccessibleAnswerSlot : public QAccessibleWidget
{
public:
    explicit AccessibleAnswerSlot(AnswerSlot *slot);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    AnswerSlot *answerSlot() const;
};
