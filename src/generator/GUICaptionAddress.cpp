/*
 * Keeps the caption address in a function-local static QString that is created on first use; text
 * returns it and set overwrites it.
 */
#include "generator/GUICaptionAddress.h"

namespace {

QString& captionAddressText()
{
    static QString text;
    return text;
}

} // namespace

QString GUICaptionAddress::text()
{
    return captionAddressText();
}

void GUICaptionAddress::set(const QString& address)
{
    captionAddressText() = address;
}
