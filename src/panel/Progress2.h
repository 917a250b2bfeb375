#pragma once
// The second progress dialog: the same, with its limit in a field.
#include "panel/progress.h"

class TProgressForm2 : public TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm2(QWidget* parent);
    int Limit2 = TProgressForm::Limit;

protected:
    int limit() const override { return Limit2; }
};
