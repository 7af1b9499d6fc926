// Start-up probe, the yardstick: an empty window of the drill's size, started the same way.
// It links none of the drill's libraries, so not even the bank is in its binary.
#include "firstframe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тренажёр по недвижимости"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(338, 480);
    const FirstFrame frame(&window);
    window.show();
    const int rc = QApplication::exec();
    return frame.painted() ? rc : 3;
}
