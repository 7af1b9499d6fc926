/*
 * Draws its text itself with a fixed pen, bypassing palette and style sheets.
 */
#include "tallylabel.h"

#include <QPainter>

TallyLabel::TallyLabel(const QString &text, QColor color, QWidget *parent)
    : QLabel(text, parent), m_color(color)
{
    setAlignment(Qt::AlignCenter);
}

void TallyLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color);
    // The alignment set in the constructor still applies.
    p.drawText(contentsRect(), int(alignment()), text());
}
