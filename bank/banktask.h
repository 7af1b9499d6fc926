#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One task of a bank that the checker has passed, as the basis check and the answer sheet
// read it. Kept in the header: a source file of its own costs the build more than it holds.
struct BankTask
{
    QString code;   // "2.167"
    int number = 0; // global task number, from 1
    QString question;
    QStringList answers; // as stored: marker, two blanks, text

    int section() const { return code.left(1).toInt(); }

    // A section still being written holds tasks whose question says so; they have no basis yet.
    bool isPlaceholder() const
    {
        return question == QStringLiteral("Текст вопроса %1 ещё не написан").arg(code);
    }

    // Splits checked bank lines into tasks: a header, its question, then its answers.
    static QList<BankTask> split(const QStringList &lines)
    {
        QList<BankTask> tasks;
        bool question = false;
        for (const QString &line : lines) {
            if (line.startsWith(QStringLiteral("Задание"))) {
                tasks.append({line.mid(11, 5), int(tasks.size()) + 1, {}, {}});
                question = true;
            } else if (tasks.isEmpty()) {
                continue; // not a checked bank; nothing to hang the line on
            } else if (question) {
                tasks.last().question = line;
                question = false;
            } else {
                tasks.last().answers.append(line);
            }
        }
        return tasks;
    }
};
