#pragma once
// The management library's exception: a message text (normally a catalogue
// entry) and the error number carried as the help context.
#include <QString>
#include <exception>
#include <string>

class NmException : public std::exception {
public:
    NmException(QString message, int helpContext = 0);
    const QString& message() const { return m_message; }
    int helpContext() const { return m_helpContext; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

    // Raises the library catalogue entry of a library error number
    // (-501 ... -528 are entries 1 ... 28).
    [[noreturn]] static void raiseLibrary(int errorNumber);
    // The same, with what it concerns (a file and why) after the entry:
    // "<entry> (<detail>)".
    [[noreturn]] static void raiseLibrary(int errorNumber, const QString& detail);

private:
    QString m_message;
    int m_helpContext;
    std::string m_utf8;
};
