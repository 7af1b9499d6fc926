#pragma once

#include <QWidget>
#include <functional>

// The bar between the question and the answers. A press takes the limits for the panel above
// (its minimum size, and what leaves the panel below that size too); a drag sets that panel's
// height at once; the release raises clicked() when the pointer is still over the bar.
class SplitterBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThickness = 11;

    explicit SplitterBar(QWidget *parent = nullptr);

    float minimumSize() const { return m_minimum; }
    void setMinimumSize(float size) { m_minimum = size; }

    // Pressed and not yet released: the panel above follows the pointer.
    bool isDown() const { return m_dragging; }

    // The heights it works on; the window supplies them. The shared height is what the panels
    // above and below have between them, which the one below may not show when it is 0 high.
    std::function<float()> heightAbove;
    std::function<float()> sharedHeight;
    std::function<void(float)> setHeightAbove;

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void startDrag(QMouseEvent *event, bool clickAtRelease);

    float m_minimum = 20;
    bool m_dragging = false;
    bool m_clickAtRelease = false;
    qreal m_pressY = 0; // global
    float m_startHeight = 0;
    float m_low = 0;
    float m_high = 0;
};
