#pragma once
// Why vrxctl stops: the text for standard error and the exit status that
// tells scripts what kind of failure it was.
#include <QString>
#include <exception>

class VrxctlFailure : public std::exception {
public:
    enum Status : int {
        Snmp = 1,     // the agent or the request engine reported an error (time-outs included)
        Usage = 2,    // a malformed command line, an unknown window, field or operation
        Refused = 3,  // a typed value failed the window's input checks; nothing was sent
    };

    VrxctlFailure(Status status, QString message) : m_status(status), m_message(std::move(message)) {}

    Status status() const { return m_status; }
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return "vrxctl failure"; }

private:
    Status m_status;
    QString m_message;
};
