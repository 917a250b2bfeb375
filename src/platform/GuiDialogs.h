#pragma once
// Every message box of the program goes through here: modal, parented,
// captioned with the application title. A test hook can take the place of
// the real box: it sees each text and gives the answer, so tests never block.
#include <QMessageBox>
#include <QString>
#include <functional>

class NmDialogs {
public:
    enum class Kind { Message, Information, Warning, Error, Confirmation, Exception };

    struct Record {
        Kind kind;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    using Hook = std::function<QMessageBox::StandardButton(const Record&)>;

    // Installs a hook (an empty one brings the real boxes back).
    static void setHook(Hook hook);

    // The general box; returns the button pressed.
    static QMessageBox::StandardButton show(QWidget* parent, Kind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The same with a caption of its own instead of the application title.
    static QMessageBox::StandardButton showCaptioned(QWidget* parent, Kind kind, const QString& caption,
                                                     const QString& text,
                                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A plain message with an OK button.
    static void showMessage(QWidget* parent, const QString& text);
    // The application's standard box for an exception that reached the top.
    static void showException(QWidget* parent, const QString& text);
};
