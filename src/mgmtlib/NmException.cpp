/*
 * Builds the library's exceptions; raiseLibrary maps an error number to its library catalogue
 * entry, e.g. -513 to entry 13, and keeps the number as the help context.
 */
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"

// m_utf8 is declared after m_message, so it is built from the message already moved in; what()
// returns it.
NmException::NmException(QString message, int helpContext)
    : m_message(std::move(message)), m_helpContext(helpContext), m_utf8(m_message.toStdString())
{
}

void NmException::raiseLibrary(int errorNumber)
{
    const int entry = -errorNumber - 500;
    throw NmException(NmMessageCatalogue::entry(NmCatalogue::Library, entry), errorNumber);
}

void NmException::raiseLibrary(int errorNumber, const QString& detail)
{
    const int entry = -errorNumber - 500;
    throw NmException(NmMessageCatalogue::entry(NmCatalogue::Library, entry) + QStringLiteral(" (") + detail
                          + QLatin1Char(')'),
                      errorNumber);
}
