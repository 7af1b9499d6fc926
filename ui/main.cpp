#include "unit1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Only the name, not a display name: Qt would append that to the caption "Form1".
    QApplication::setApplicationName(TForm1::applicationTitle());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.trenazher.Nedvizhimost"));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
