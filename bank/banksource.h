#pragma once

#include <QByteArray>
#include <QStringList>

// The C++ source that builds the bank into the program (see bankdata.h): every line's UTF-16
// code units in one array, and where each line starts. No string literal holds the text, since
// some compilers refuse a literal longer than 64 KB and the bank is far longer.
QByteArray bankSource(const QStringList &lines);
