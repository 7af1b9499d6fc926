/*
 * The placeholder test compares the question with the fixed wording built from the code, and split
 * groups checked lines into header, question and answers.
 */
#include "banktask.h"

bool BankTask::isPlaceholder() const
{
    return question == QStringLiteral("Текст вопроса %1 ещё не написан").arg(code);
}

QList<BankTask> BankTask::split(const QStringList &lines)
{
    QList<BankTask> tasks;
    bool question = false;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("Задание"))) {
            // «Задание {{ » is 11 characters long, so mid(11, 5) is the code; the number counts
            // tasks from 1.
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
