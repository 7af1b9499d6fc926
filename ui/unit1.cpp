#include "unit1.h"

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(338, 480);
}
