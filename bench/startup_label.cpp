// Start-up probe, a second yardstick: the empty window with one line of Cyrillic text on it. The
// first text a window shows loads the font machinery (fontconfig's match, the FreeType face,
// HarfBuzz, the glyph cache); this probe shows what that costs on its own.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тренажёр по недвижимости"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(338, 480);
    auto *label = new QLabel(QStringLiteral("Следующий вопрос"), &window);
    label->setGeometry(0, 416, 161, 64);
    const FirstFrame frame(&window);
    window.show();
    const int rc = QApplication::exec();
    return frame.painted() ? rc : 3;
}
