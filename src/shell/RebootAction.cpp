#include "shell/RebootAction.h"

#include "data/MenuCatalogue.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPError.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "platform/GuiDialogs.h"

void RebootAction::run(const MenuCommand& command, QWidget* parent)
{
    const auto views = command.viewList();
    if (views.empty() || !command.actionValue)
        throw NmException(MenuCatalogue::pathText(command) + QStringLiteral(": no object or value to write."));
    const MenuView& view = views.front();

    // A request of its own, seeded from the default device, with the one scalar.
    NmSNMPRequest request;
    request.varList = NmSNMPVarList(view.table, view.listKind, view.indexCount);
    if (request.varList.count() != 1)
        throw NmException(MenuCatalogue::pathText(command) + QStringLiteral(": the reset object is not one scalar."));
    request.varList.at(0).value = QString::fromUtf8(command.actionValue);

    const QString question = QString::fromUtf8(command.confirmText);
    const QString caption = QString::fromUtf8(command.confirmCaption);
    if (NmDialogs::showCaptioned(parent, NmDialogs::Kind::Confirmation, caption, question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    request.timeout = WriteTimeout;
    // A device that restarts at once never answers: whatever comes back,
    // error or time-out included, there is nothing to tell the user.
    try {
        bool ok = false;
        NmSNMPError error;
        request.write(ok, error, false, QString());
    } catch (const std::exception&) {
    }
}
