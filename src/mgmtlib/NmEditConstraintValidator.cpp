/*
 * Forwards each validation to the stored filter, which may change text and cursor; without a
 * filter every text is Acceptable.
 */
#include "mgmtlib/NmEditConstraintValidator.h"

NmEditConstraintValidator::NmEditConstraintValidator(Filter filter, QObject* parent)
    : QValidator(parent), m_filter(std::move(filter))
{
}

QValidator::State NmEditConstraintValidator::validate(QString& text, int& cursor) const
{
    return m_filter ? m_filter(text, cursor) : Acceptable;
}
