#pragma once

#include <QTimer>
#include <QWidget>

// The vertical bar along an answer slot's right edge: a continuous value from 0 (thumb at the
// top) to 10 (at the bottom), unlike QScrollBar's integer steps. Every change of the value
// raises changed(), and only a change does. An arrow click steps twice by 0.1; a press on the
// track steps towards the pointer by at most 0.1, or jumps there with Shift; both repeat while
// held. It takes no keyboard focus.
class SlotScrollBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr float kMaximum = 10;
    static constexpr float kStep = 0.1f;
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 60;

    explicit SlotScrollBar(QWidget *parent = nullptr);

    float value() const { return m_value; }
    // An arrow, the track or the thumb is held.
    bool isDown() const { return m_pressed != Part::None; }
    // Raises changed() when the value changes; clamps to 0 .. 10.
    void setValue(float value);

    // The value the thumb would have with its centre at y (for the track and the drag).
    float valueAt(qreal y) const;

    QRect upArrowRect() const;
    QRect downArrowRect() const;
    QRect thumbRect() const;
    // The thumb's exact centre, which valueAt() inverts.
    qreal thumbCentre() const;

Q_SIGNALS:
    void changed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Part { None, UpArrow, DownArrow, Track, Thumb };

    Part partAt(const QPoint &pos) const;
    int arrowLength() const;
    int thumbLength() const;
    void step(float by);
    void arrowClick(); // two steps, two events
    void trackStep();
    void repeat();

    float m_value = 0;
    Part m_pressed = Part::None;
    qreal m_grab = 0;    // pointer offset from the thumb's centre while dragging
    qreal m_pointer = 0; // last pointer y while the track is held
    QTimer m_repeat;
};
