#pragma once

#include "banklines.h"

#include <QList>

// The built-in bank and where its tasks begin, found by walking the lines independently of the
// engine: a header, a question, then answers up to the next header.
struct RealBank
{
    struct Task
    {
        int header = 0; // line index
        QString code;
        QStringList answers; // the answer lines as stored, marker included
    };

    BankLines lines = BankLines::builtIn();
    QList<Task> tasks;

    RealBank()
    {
        for (int i = 0; i < lines.count(); ++i) {
            const QString line = lines.at(i);
            if (line.startsWith(QStringLiteral("Задание")))
                tasks.append({i, line.mid(11, 5), {}});
            else if (i > tasks.last().header + 1)
                tasks.last().answers.append(line);
        }
    }

    const Task &byCode(const QString &code) const
    {
        for (const Task &t : tasks)
            if (t.code == code)
                return t;
        qFatal("no task %s", qPrintable(code));
    }
};
