#pragma once

#include <QColor>
#include <QLabel>

// A tally: its number centred in a colour of its own that no style or palette can change.
class TallyLabel : public QLabel
{
    Q_OBJECT

public:
    TallyLabel(const QString &text, QColor color, QWidget *parent = nullptr);

    QColor textColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
