#pragma once

#include <QString>

#include <stdexcept>

/// The one error type of the program: raised where an operation fails in a way
/// the user must hear about; the command that ran it decides how to report it.
class MorvaneError : public std::runtime_error
{
public:
    explicit MorvaneError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
