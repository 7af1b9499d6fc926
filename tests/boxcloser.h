#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <functional>

// Closes every message box as it opens, the way a user presses OK (Enter), and records what
// each box said: its text as the box shows it, so markup that the box renders does not pass
// for the text it holds. onOpen runs while the box is still open, to look at the window behind it.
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
        boxes.append({box->windowTitle(), shownText(box), box->icon(), int(box->buttons().size())});
        if (onOpen)
            onOpen(box);
        QTest::keyClick(box, Qt::Key_Enter);
    }

    // A box's label renders its text as markup unless told it is plain (or, left to guess,
    // the text does not look like markup).
    static QString shownText(const QMessageBox *box)
    {
        const QString text = box->text();
        const bool rich = box->textFormat() == Qt::RichText ||
                          (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }

    QTimer m_timer;
};
