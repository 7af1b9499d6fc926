#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

// Closes every message box as it opens, the way a user presses OK (Enter), and records what
// each box said. onOpen runs while the box is still open, to look at the window behind it.
class BoxCloser : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
    };

    QList<Box> boxes;
    std::function<void(QMessageBox *)> onOpen;

    BoxCloser()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &BoxCloser::poll);
        m_timer.start();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Box &b : boxes)
            out << b.text;
        return out;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            watched->setProperty("closing", false);
        return QObject::eventFilter(watched, event);
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("closing").toBool())
            return;
        // The window keeps its boxes and shows them again, so the mark goes when the box hides.
        box->setProperty("closing", true);
        box->installEventFilter(this);
        boxes.append({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())});
        if (onOpen)
            onOpen(box);
        QTest::keyClick(box, Qt::Key_Enter);
    }

    QTimer m_timer;
};
