#include "splitterbar.h"

#include "pressend.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

SplitterBar::SplitterBar(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitVCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SplitterBar::startDrag(QMouseEvent *event, bool clickAtRelease)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !heightAbove || !sharedHeight)
        return;
    m_dragging = true;
    m_clickAtRelease = clickAtRelease;
    m_pressY = event->globalPosition().y();
    m_startHeight = heightAbove();
    // The limits hold for the whole drag, even if the window changes under it.
    m_low = m_minimum;
    m_high = sharedHeight() - m_minimum;
}

bool SplitterBar::event(QEvent *event)
{
    if (endsPress(event))
        m_dragging = false; // the panel keeps the height the drag gave it
    return QWidget::event(event);
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    startDrag(event, true);
}

// The second press of a double click drags like any press, but its release is no click.
void SplitterBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    startDrag(event, false);
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_dragging || !setHeightAbove)
        return;
    const float wanted = m_startHeight + float(event->globalPosition().y() - m_pressY);
    setHeightAbove(std::max(m_low, std::min(wanted, m_high)));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    // The bar has followed the pointer, unless the drag went past a limit.
    if (m_clickAtRelease && rect().contains(mapFromGlobal(event->globalPosition()).toPoint()))
        Q_EMIT clicked();
}

void SplitterBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    opt.state |= QStyle::State_Horizontal; // the handle of a vertical split lies across
    style()->drawControl(QStyle::CE_Splitter, &opt, &p, this);
}
