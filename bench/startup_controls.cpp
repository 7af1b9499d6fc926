// Start-up probe, the third yardstick: the stock Qt controls the drill shows at start (question
// area, two buttons, the number entry, two tallies), placed as the drill places them, without
// any of the drill's code or its bank. Set against the drill it gives the drill's own share.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тренажёр по недвижимости"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(338, 480);
    auto *question = new QPlainTextEdit(&window);
    question->setReadOnly(true);
    question->setGeometry(0, 0, 338, 150);
    (new QLabel(QStringLiteral("0"), &window))->setGeometry(0, 392, 161, 24);
    (new QLabel(QStringLiteral("0"), &window))->setGeometry(160, 392, 178, 24);
    (new QPushButton(QStringLiteral("Следующий вопрос"), &window))->setGeometry(0, 416, 161, 64);
    (new QPushButton(QStringLiteral("Перейти"), &window))->setGeometry(161, 416, 80, 64);
    (new QLineEdit(&window))->setGeometry(241, 416, 100, 64);
    const FirstFrame frame(&window);
    window.show();
    const int rc = QApplication::exec();
    return frame.painted() ? rc : 3;
}
