#pragma once
// The hook through which an edit constraint sees every text before the edit
// takes it, typed or set by the program, and before the edit announces the
// change: refused characters are gone before any slot of the window sees
// them.
#include <QValidator>

#include <functional>

class NmEditConstraintValidator : public QValidator {
public:
    using Filter = std::function<State(QString& text, int& cursor)>;

    NmEditConstraintValidator(Filter filter, QObject* parent);

    State validate(QString& text, int& cursor) const override;

private:
    Filter m_filter;
};
