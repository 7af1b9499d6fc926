// Start-up probe: the program's own start (see ui/main.cpp), ending after the first frame.
#include "firstframe.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TForm1::applicationTitle());
    TForm1 Form1;
    const FirstFrame frame(&Form1);
    Form1.show();
    const int rc = QApplication::exec();
    return frame.painted() ? rc : 3;
}
