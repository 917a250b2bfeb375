// The About box and the progress dialogs, offscreen.
#include "panel/Progress2.h"
#include "shell/about.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The version label keeps its short text until Shift+Alt+F3 reaches the OK button. Shift+F3 alone
// is tried first, which shows that both modifiers are needed. The longer text then adds the
// release suffix and the build date.
TEST(AboutBox, ShowsProductAndReleaseAndTheBuildOnShiftAltF3)
{
    TAboutForm about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About VRX-9000-S Module"));
    EXPECT_EQ(about.AboutLabel->text(), QStringLiteral("Qelvora VRX-9000-S Management Module"));
    EXPECT_EQ(about.VersionLabel->text(), QStringLiteral("Release Version 1.20"));
    EXPECT_FALSE(about.Image90S->pixmap().isNull());

    QTest::keyClick(about.OKButton, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(about.VersionLabel->text(), QStringLiteral("Release Version 1.20"));
    QTest::keyClick(about.OKButton, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about.VersionLabel->text(), QStringLiteral("Release Version 1.20R09(Build 2010/1/19)"));

    // Clicking OK accepts the dialog, so result() reports Accepted rather than Rejected.
    QTest::mouseClick(about.OKButton, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(ProgressDialogs, AdvanceOncePerTickAndCloseAtTheLimit)
{
    QWidget owner;
    // The same checks run on both forms: kind 0 builds a TProgressForm and kind 1 a
    // TProgressForm2. Both are parented to owner and deleted at the end of each pass.
    for (int kind = 0; kind < 2; ++kind) {
        TProgressForm* form = kind == 0 ? new TProgressForm(&owner) : new TProgressForm2(&owner);
        form->LB_Prompt->setText(QStringLiteral("Waiting for the device"));
        form->show();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Progress"));
        EXPECT_TRUE(form->Timer1->isActive());
        EXPECT_EQ(form->Timer1->interval(), 1000);
        EXPECT_EQ(form->ProgressBar1->maximum(), 76);
        // The timer slot is called directly, so thirty ticks take no real seconds. Each call moves
        // the bar by one, and the thirty-first closes the form while the bar is still far below
        // its maximum of 76.
        for (int tick = 0; tick < 30; ++tick)
            form->Timer1Timer();
        EXPECT_EQ(form->ProgressBar1->value(), 30);
        EXPECT_TRUE(form->isVisible());
        form->Timer1Timer(); // at the limit: closes
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->Timer1->isActive());
        delete form;
    }
}

TEST(ProgressDialogs, SecondFormKeepsItsLimitInAField)
{
    QWidget owner;
    TProgressForm2 form(&owner);
    // Thirty is the tick count at which the forms above close.
    EXPECT_EQ(form.Limit2, 30);
    form.Limit2 = 80; // past the bar's maximum: the bar wraps around
    // The bar is at its maximum of 76 and the limit of 80 lies beyond it. One more tick therefore
    // wraps the value to 0 instead of closing the form.
    form.ProgressBar1->setValue(76);
    form.Timer1Timer();
    EXPECT_EQ(form.ProgressBar1->value(), 0);
}

} // namespace
