#pragma once
// The 20-pixel panel under a generated window's content. Its status bar's
// first panel is where the binding writes its status lines.
#include <QFrame>

class QLabel;
class QStatusBar;

class TMsgPanel : public QFrame {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* parent);

    QStatusBar* StatusBar;
    QLabel* Panel0; // the binding's status target

    // The text the user sees in the status panel.
    QString statusText() const;
};
