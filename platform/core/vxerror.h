#pragma once

// The one error type of the system: a code, the system's own message text and where it arose.
// Thrown below the boundaries (exported entry points, a dialog's apply, a program's main) and
// caught there.

#include <QString>

#include <exception>
#include <source_location>

class CVXError : public std::exception
{
public:
    CVXError(int nCode, QString sMessage,
             std::source_location where = std::source_location::current());

    int Code() const noexcept { return m_nCode; }
    const QString& Message() const noexcept { return m_sMessage; }
    // "file:line" of the throw, for logs; never shown to the user.
    QString Where() const;

    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    int m_nCode;
    QString m_sMessage;
    std::source_location m_where;
    QByteArray m_utf8;
};
