#pragma once

#include <QWidget>

class SlotScrollBar;

// One answer: a radio mark and the answer's text, word-wrapped short of the scroll bar along
// its right edge. Unlike QRadioButton it reports a click before it becomes checked (so the
// verdict opens over the old state), counts clicks on a checked slot, wraps its text, and lets
// its exclusive group be cleared.
class AnswerSlot : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBarWidth = 18;

    explicit AnswerSlot(QString text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool isChecked() const { return m_checked; }
    // Pressed with the left button and not yet released: drawn sunken.
    bool isDown() const { return m_pressed; }
    void setChecked(bool checked); // no exclusivity: the engine only clears

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The slot's own height, kept as a float; the geometry rounds it.
    float slotHeight() const { return m_height; }
    void setSlotHeight(float height);

    SlotScrollBar *scrollBar() const { return m_bar; }

    // What a click does: the handler first, then checked, the group's others unchecked.
    void activate();

Q_SIGNALS:
    void clicked();
    void heightChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect indicatorRect() const;
    QRect textRect() const;

    QString m_text;
    bool m_checked = false;
    bool m_pressed = false;
    int m_tag = 0;
    float m_height = 0;
    SlotScrollBar *m_bar;
};
