#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One task of a bank that the checker has passed, as the basis check and the answer sheet
// read it.
struct BankTask
{
    QString code;   // "2.167"
    int number = 0; // global task number, from 1
    QString question;
    QStringList answers; // as stored: marker, two blanks, text

    int section() const { return code.left(1).toInt(); }

    // A section still being written holds tasks whose question says so; they have no basis yet.
    bool isPlaceholder() const;

    // Splits checked bank lines into tasks: a header, its question, then its answers.
    static QList<BankTask> split(const QStringList &lines);
};
