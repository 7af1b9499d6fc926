#pragma once

#include <QPushButton>

// A push button that Enter presses when it has the focus, as Space does, outside a dialog too.
class PressButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
