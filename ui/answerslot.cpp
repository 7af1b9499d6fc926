/*
 * Draws and drives one answer: a style-drawn radio indicator, word-wrapped text and a
 * SlotScrollBar child that resizeEvent keeps on the right edge. A left press released inside the
 * slot, or Space on an unchecked slot, calls activate. Check and text changes repaint and raise
 * accessibility events. m_pressed marks a press in progress and draws the indicator sunken until
 * the press ends.
 */
#include "answerslot.h"

#include "pressend.h"
#include "slotscrollbar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
constexpr int kMargin = 4;
} // namespace

AnswerSlot::AnswerSlot(QString text, QWidget *parent)
    : QWidget(parent), m_text(std::move(text)), m_bar(new SlotScrollBar(this))
{
    // Tab focuses the slot, and a press focuses it in mousePressEvent: with click focus Qt would
    // also hand it the focus for a press on its scroll bar, which takes none itself.
    setFocusPolicy(Qt::TabFocus);
    // Hover events let the style repaint as the pointer enters and leaves.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AnswerSlot::setText(const QString &text)
{
    // Equal text returns early, so no repaint or NameChanged event is raised.
    if (text == m_text)
        return;
    m_text = text;
    update();
    QAccessibleEvent notice(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&notice);
}

void AnswerSlot::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    update();
    // Only the checked flag is set, telling the accessibility layer which property changed.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent notice(this, changed);
    QAccessible::updateAccessibility(&notice);
}

void AnswerSlot::setSlotHeight(float height)
{
    // Negative heights become zero. heightChanged is emitted even when the value is unchanged.
    m_height = height < 0 ? 0 : height;
    Q_EMIT heightChanged();
}

void AnswerSlot::activate()
{
    // Receivers of clicked run before this slot and its siblings change state.
    Q_EMIT clicked();
    setChecked(true);
    if (!parentWidget())
        return;
    // Only direct children of the same parent form the group; slots nested deeper are left alone.
    for (AnswerSlot *other : parentWidget()->findChildren<AnswerSlot *>(Qt::FindDirectChildrenOnly))
        if (other != this)
            other->setChecked(false);
}

QRect AnswerSlot::indicatorRect() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, this);
    const QRect area = textRect();
    const int lineHeight = fontMetrics().height();
    // Centres the indicator on the first text line: a 20-pixel line and a 14-pixel indicator give
    // area.top() + 3.
    const int top = area.top() + (lineHeight - h) / 2;
    return {kMargin, top, w, h};
}

QRect AnswerSlot::textRect() const
{
    QStyleOptionButton opt;
    opt.initFrom(this);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    const int left = kMargin + indicator + spacing;
    const int right = width() - kBarWidth - kMargin; // wrap short of the bar
    const int available = std::max(0, right - left);
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, available, 1 << 20), Qt::TextWordWrap, m_text);
    // Centred when it fits, from the top when it does not, so the start stays readable.
    const int top = bounds.height() < height() ? (height() - bounds.height()) / 2 : 0;
    // Text taller than the slot starts at 0 and overflows the bottom. For example, a 40-pixel slot
    // with 30-pixel text gets top 5 and height max(30, 35) = 35.
    return {left, top, available, std::max(bounds.height(), height() - top)};
}

void AnswerSlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = indicatorRect();
    opt.state |= m_checked ? QStyle::State_On : QStyle::State_Off;
    if (m_pressed)
        opt.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);

    const QRect area = textRect();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Clipped to the widget so the frame stays visible when the text overflows.
        focus.rect = area.intersected(rect()).adjusted(-2, -1, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

bool AnswerSlot::event(QEvent *event)
{
    // Checked before the base handler, so a press ended this way stops drawing sunken.
    if (endsPress(event) && m_pressed) {
        m_pressed = false;
        update();
    }
    return QWidget::event(event);
}

void AnswerSlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason); // any button, as click focus would
    // Presses of other buttons are ignored and passed to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void AnswerSlot::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no press recorded here, such as after a double click, is passed on.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    update();
    // Releasing outside the slot cancels the click.
    if (rect().contains(event->position().toPoint()))
        activate();
}

// The second press of a double click is no click of its own.
void AnswerSlot::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Clearing m_pressed makes the next release ignored, so a double click activates only once.
    m_pressed = false;
    event->accept();
}

void AnswerSlot::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Auto-repeat, or Space on a checked slot, does nothing but is still consumed.
        if (!event->isAutoRepeat() && !m_checked)
            activate();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return; // they do nothing on a slot, and go no further
    default:
        // Every other key propagates to the parent.
        event->ignore();
    }
}

void AnswerSlot::resizeEvent(QResizeEvent *)
{
    // The bar fills the right kBarWidth pixels at full height, the strip that textRect leaves
    // free.
    m_bar->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
}

void AnswerSlot::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints so the focus frame drawn in paintEvent appears or disappears.
    update();
}

void AnswerSlot::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
