#pragma once

#include "banktask.h"
#include "basischecker.h"

#include <QByteArray>

// The answer sheet: one self-contained HTML page (UTF-8, its own style sheet, no script) with
// every task of the bank, its right answer marked in words and its legal basis. Each task's
// element has its code as id, so "answers.html#2.167" lands on it.
class AnswerSheet
{
public:
    static QByteArray html(const QList<BankTask> &tasks, const Basis &basis);
};
