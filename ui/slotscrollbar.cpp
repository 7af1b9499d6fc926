/*
 * Maps a float value from 0 to 10 onto a thumb between two arrows and turns mouse input into value
 * changes through setValue, the only place that clamps, notifies accessibility and raises
 * changed(). A press records the held part in m_pressed. The m_repeat timer then calls repeat()
 * after 400 ms and every 60 ms after that, acting for that part until the release or endsPress()
 * clears m_pressed. The geometry is derived from the current size at each call, and valueAt()
 * inverts thumbCentre().
 */
#include "slotscrollbar.h"

#include "pressend.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

SlotScrollBar::SlotScrollBar(QWidget *parent) : QWidget(parent)
{
    // Clicking the bar leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Periodic, so after the first timeout repeat() keeps firing at the shorter interval it sets.
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &SlotScrollBar::repeat);
}

void SlotScrollBar::setValue(float value)
{
    value = std::clamp(value, 0.0f, kMaximum);
    // The value is compared after clamping, so a repeat held at 0 or 10 raises nothing.
    if (value == m_value)
        return;
    m_value = value;
    update();
    QAccessibleValueChangeEvent notice(this, double(m_value));
    QAccessible::updateAccessibility(&notice);
    Q_EMIT changed();
}

int SlotScrollBar::arrowLength() const
{
    // The arrows are square unless the bar is shorter than three widths: at width 18, height 78
    // gives 18 and height 30 gives 10.
    return std::min(width(), height() / 3);
}

int SlotScrollBar::thumbLength() const
{
    const int track = height() - 2 * arrowLength();
    // The thumb is a quarter of the track, at least 8 and at most the whole track. At height 78
    // and width 18 the track is 42 and the thumb 10; a track of 5 gives a thumb of 5. The arrows
    // take at most two thirds of the height, so the track is never negative and the bounds stay
    // ordered.
    return std::clamp(track / 4, std::min(track, 8), std::max(track, 0));
}

QRect SlotScrollBar::upArrowRect() const
{
    return {0, 0, width(), arrowLength()};
}

QRect SlotScrollBar::downArrowRect() const
{
    return {0, height() - arrowLength(), width(), arrowLength()};
}

QRect SlotScrollBar::thumbRect() const
{
    const int track = height() - 2 * arrowLength() - thumbLength();
    // The thumb travels the track less its own length: at height 78 and value 5 that is 32, so the
    // top is 18 + 16 = 34.
    const int top = arrowLength() + int(std::lround(double(m_value) / kMaximum * track));
    return {0, top, width(), thumbLength()};
}

qreal SlotScrollBar::thumbCentre() const
{
    const qreal track = height() - 2 * arrowLength() - thumbLength();
    // Unrounded, so a drag accumulates no rounding: value 5 at height 78 gives 18 + 5 + 16 = 39.
    return arrowLength() + thumbLength() / 2.0 + double(m_value) / kMaximum * std::max(track, 0.0);
}

float SlotScrollBar::valueAt(qreal y) const
{
    const qreal track = height() - 2 * arrowLength() - thumbLength();
    // With no room to travel, every position reads as 0 and nothing is divided by zero.
    if (track <= 0)
        return 0;
    const qreal top = y - arrowLength() - thumbLength() / 2.0;
    // valueAt(39) at height 78 gives (39 - 18 - 5) / 32 * 10 = 5.
    return std::clamp(float(top / track * kMaximum), 0.0f, kMaximum);
}

SlotScrollBar::Part SlotScrollBar::partAt(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return Part::None;
    if (upArrowRect().contains(pos))
        return Part::UpArrow;
    if (downArrowRect().contains(pos))
        return Part::DownArrow;
    if (thumbRect().contains(pos))
        return Part::Thumb;
    return Part::Track;
}

void SlotScrollBar::step(float by)
{
    setValue(m_value + by);
}

void SlotScrollBar::arrowClick()
{
    // On a release m_pressed still names the arrow, because the release clears it only afterwards.
    const float by = m_pressed == Part::UpArrow ? -kStep : kStep;
    step(by);
    // Two calls, so listeners see two changes of 0.1 rather than one of 0.2.
    step(by);
}

void SlotScrollBar::trackStep()
{
    const float target = valueAt(m_pointer);
    const float gap = target - m_value;
    // Once the pointer is reached the timer stops. Example: from value 2 towards 2.05, one tick
    // sets 2.05, and the next finds a gap of 0.
    if (gap == 0) {
        m_repeat.stop();
        return;
    }
    // Never past the pointer: the last step may be shorter.
    setValue(std::abs(gap) <= kStep ? target : m_value + (gap > 0 ? kStep : -kStep));
}

void SlotScrollBar::repeat()
{
    // The first timeout comes after the 400 ms passed to start(); every later one comes 60 ms
    // apart.
    m_repeat.setInterval(kRepeatIntervalMs);
    if (m_pressed == Part::UpArrow || m_pressed == Part::DownArrow)
        arrowClick();
    else if (m_pressed == Part::Track)
        trackStep();
}

bool SlotScrollBar::event(QEvent *event)
{
    // Stops the repeats and the pressed look when a modal box or another window takes the release.
    if (endsPress(event) && m_pressed != Part::None) {
        m_repeat.stop();
        m_pressed = Part::None;
        update();
    }
    return QWidget::event(event);
}

void SlotScrollBar::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // a press on the bar never reaches the slot
    if (event->button() != Qt::LeftButton || m_pressed != Part::None)
        return;
    const QPoint pos = event->position().toPoint();
    m_pressed = partAt(pos);
    switch (m_pressed) {
    case Part::UpArrow:
    case Part::DownArrow:
        m_repeat.start(kRepeatDelayMs); // the click itself comes at the release
        break;
    case Part::Thumb:
        // The offset keeps the thumb from jumping to centre on the pointer; the move handler
        // subtracts it before calling valueAt.
        m_grab = event->position().y() - thumbCentre();
        break;
    case Part::Track:
        m_pointer = event->position().y();
        if (event->modifiers() & Qt::ShiftModifier) {
            // Shift jumps straight to the pointer and ends the press, so nothing repeats and the
            // track is not drawn as held.
            setValue(valueAt(m_pointer));
            m_pressed = Part::None;
        } else {
            trackStep();
            m_repeat.start(kRepeatDelayMs);
        }
        break;
    case Part::None:
        break;
    }
    update();
}

void SlotScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_pressed == Part::Thumb)
        setValue(valueAt(event->position().y() - m_grab));
    else if (m_pressed == Part::Track)
        m_pointer = event->position().y();
}

void SlotScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const Part pressed = m_pressed;
    m_repeat.stop();
    // An arrow clicks only when released over that same arrow; sliding off skips this last click,
    // but steps already repeated stay.
    if ((pressed == Part::UpArrow || pressed == Part::DownArrow) &&
        partAt(event->position().toPoint()) == pressed)
        arrowClick();
    m_pressed = Part::None;
    update();
}

void SlotScrollBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event); // a quick second click is a click like any other
}

void SlotScrollBar::wheelEvent(QWheelEvent *event)
{
    event->accept(); // the wheel does not move it, and the slot behind does not get it
}

void SlotScrollBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button).darker(105));

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.state &= ~QStyle::State_HasFocus;
    for (const auto &[r, part, pe] :
         {std::tuple{upArrowRect(), Part::UpArrow, QStyle::PE_IndicatorArrowUp},
          std::tuple{downArrowRect(), Part::DownArrow, QStyle::PE_IndicatorArrowDown}}) {
        // The held arrow is drawn in a darker colour to look pressed.
        p.fillRect(r, m_pressed == part ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
        arrow.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(pe, &arrow, &p, this);
    }
    const QRect thumb = thumbRect().adjusted(2, 0, -2, 0);
    p.setPen(pal.color(QPalette::Dark));
    p.setBrush(m_pressed == Part::Thumb ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
    p.drawRoundedRect(thumb.adjusted(0, 0, -1, -1), 3, 3);
}
