#pragma once

#include <QString>
#include <exception>

// An error the user is told about in the error box: it ends the handler that raised it,
// and what the handler changed before it stays changed.
class DrillError : public std::exception
{
public:
    explicit DrillError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
