/*
 * Builds the About dialog: the front-panel picture, the product and release labels, and a default
 * OK button that accepts. It is registered as a form that reads nothing when it opens. An event
 * filter on the OK button swaps the release text for the build text when Shift+Alt+F3 is pressed.
 */
#include "shell/about.h"

#include "generator/NamedControl.h"
#include "panel/FrontPanelArtwork.h"
#include "windows/FormRegistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The About box shows no device data: nothing to read when it opens.
static const FormRegistrar<TAboutForm> registered({.readsOnOpen = false});

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("About VRX-9000-S Module"));

    Image90S = new QLabel(this);
    Image90S->setObjectName(QStringLiteral("Image90S"));
    // Scaled to a width of 307 pixels; the height follows the picture's aspect ratio.
    Image90S->setPixmap(FrontPanelArtwork::panelPicture().scaledToWidth(307, Qt::SmoothTransformation));

    AboutLabel = new QLabel(QStringLiteral("Qelvora VRX-9000-S Management Module"), this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    VersionLabel = new QLabel(QStringLiteral("Release Version 1.20"), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // The filter sits on the button, so the shortcut takes effect only when the key press is
    // delivered to the button, that is, while it has focus.
    OKButton->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image90S, 0, Qt::AlignHCenter);
    layout->addWidget(AboutLabel, 0, Qt::AlignHCenter);
    layout->addWidget(VersionLabel, 0, Qt::AlignHCenter);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Fixed to the layout's size hint once every widget is added, so the box cannot be resized.
    setFixedSize(sizeHint());
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OKButton && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers wanted = Qt::ShiftModifier | Qt::AltModifier;
        // Only Shift and Alt are checked, so additional modifiers such as Ctrl+Shift+Alt+F3 also
        // match.
        if (key->key() == Qt::Key_F3 && (key->modifiers() & wanted) == wanted) {
            VersionLabel->setText(QStringLiteral("Release Version 1.20R09(Build 2010/1/19)"));
            // Consumes the key so that the button does not also handle it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
