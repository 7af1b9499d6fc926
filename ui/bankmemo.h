#pragma once

#include "banklines.h"

#include <QObject>

// The hidden holder of the bank's lines. It is never shown, so it is no text widget: an editor
// holding every line would only cost start-up time and memory.
class BankMemo : public QObject
{
    Q_OBJECT

public:
    explicit BankMemo(QObject *parent = nullptr) : QObject(parent), m_lines(BankLines::builtIn()) {}

    const BankLines &Lines() const { return m_lines; }

private:
    BankLines m_lines;
};
