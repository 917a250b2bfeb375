#include "shell/MainUnit.h"

#include "data/DataSharedOptions.h"
#include "data/DataSystemForms.h"
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/PanelVRX90SFormUnit.h"
#include "platform/HostCatalogueFolder.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/GeneratedWindowBuilder.h"
#include "shell/HelpLauncher.h"
#include "shell/MainStartup.h"
#include "shell/RebootAction.h"
#include "shell/SiblingToolLauncher.h"
#include "windows/FormRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <utility>

TMainForm* MainForm = nullptr;

namespace {

// The device states the main window keeps, one scalar each (the spanning-tree
// version is the system windows' table).
const NmSNMPVarDescriptor RmonStateTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16", "RMON State", NmSyntax::Integer, NmVarFlag::ReadWrite,
     &DataSharedOptions::disabledEnabledFrom2},
    {}};
const NmSNMPVarDescriptor Dot1xControlTable[] = {
    {"1.0.8802.1.1.1.1.1.1", "Authentication Control", NmSyntax::Integer, NmVarFlag::ReadWrite,
     &DataSharedOptions::enabledDisabled},
    {}};

QString menuText(const QString& caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TMainForm::TMainForm(const QStringList& parameters, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    m_bindings = new WindowBindings(this);
    buildWindow();

    NmSNMPSession::start(QString());

    HostRegistry registry;
    NmMessageCatalogue::loadAll(HostCatalogueFolder::readRegistering(registry));
    const QString configurationFolder = MainStartup::configurationFolder(registry);
    m_programFolder = registry.readValue(MainStartup::ExePathKey, QStringLiteral("Path")).value_or(QString());

    if (parameters.isEmpty()) {
        NmDialogs::showMessage(this, QStringLiteral("No parameter input"));
        m_terminateRequested = true;
    } else {
        // The .cfg file wins over earlier switches; whoever typed them learns which.
        QStringList overridden;
        MainStartup::applyParameters(parameters, configurationFolder, m_launch, NmDefaultDevice::instance(), &overridden);
        for (const QString& line : std::as_const(overridden))
            std::fprintf(stderr, "vrx-module: %s\n", qPrintable(line));
        // The same for whoever started the module without a terminal.
        if (!overridden.isEmpty()) {
            ST_CfgOverrides->setText(overridden.size() == 1
                                         ? QStringLiteral("The .cfg file overrides one switch")
                                         : QStringLiteral("The .cfg file overrides %1 switches").arg(overridden.size()));
            ST_CfgOverrides->setToolTip(overridden.join(QLatin1Char('\n')));
            ST_CfgOverrides->show();
        }
        // Only now is the version known: an SNMPv3 start counts its engine
        // boot (and stops here when it cannot); v1 and v2c leave the file alone.
        if (NmDefaultDevice::instance().security.version == NmSNMPSecurity::V3)
            NmSNMPSession::startEngine();
    }

    VACM1->setEnabled(NmDefaultDevice::instance().security.version == NmSNMPSecurity::V3);
    setWindowTitle(m_launch.DeviceAddress);

    // Reading the device makes no sense for a program that is about to end.
    if (!m_terminateRequested)
        FormCreate();
}

TMainForm::~TMainForm()
{
    CloseFrontPanels();
    releaseBindings();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::buildWindow()
{
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel0, 1);
    ST_CfgOverrides = new QLabel(StatusBar);
    ST_CfgOverrides->setObjectName(QStringLiteral("ST_CfgOverrides"));
    ST_CfgOverrides->hide();
    StatusBar->addPermanentWidget(ST_CfgOverrides);
    setStatusBar(StatusBar);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    auto* canvas = new QWidget(ScrollBox1);
    canvas->setObjectName(QStringLiteral("ScrollBox1Canvas"));
    ScrollBox1->setWidget(canvas);
    setCentralWidget(ScrollBox1);

    ST_RmonState = new QLabel(this);
    ST_RmonState->setObjectName(QStringLiteral("ST_RmonState"));
    ST_RmonState->hide();
    ST_Version = new QLabel(this);
    ST_Version->setObjectName(QStringLiteral("ST_Version"));
    ST_Version->hide();
    ST_8021xStatus = new QLabel(this);
    ST_8021xStatus->setObjectName(QStringLiteral("ST_8021xStatus"));
    ST_8021xStatus->hide();

    buildMenu();
    setClientSize(791, 143);
}

void TMainForm::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuTopLevel& top : MenuCatalogue::menus()) {
        const QString caption = QString::fromUtf8(top.caption);
        const auto commands = MenuCatalogue::commandsOf(top);
        // A top-level item that is itself the command ("Refresh").
        if (commands.size() == 1 && commands[0].captions() == QStringList{caption, caption}) {
            QAction* action = bar->addAction(menuText(caption));
            const MenuCommand* command = &commands[0];
            action->setObjectName(command->itemName ? QString::fromUtf8(command->itemName) : caption + QStringLiteral("1"));
            action->setEnabled(isAvailable(*command));
            connect(action, &QAction::triggered, this, [this, command] { dispatch(*command); });
            m_actions.insert(command, action);
            continue;
        }
        QMenu* menu = bar->addMenu(menuText(caption));
        if (top.itemName)
            menu->setObjectName(QString::fromUtf8(top.itemName));
        if (menu->objectName() == QLatin1String("VACM1"))
            VACM1 = menu;
        QHash<QString, QMenu*> submenus;
        for (const MenuCommand& command : commands) {
            const QStringList path = command.captions();
            QMenu* parentMenu = menu;
            QString key;
            for (qsizetype i = 1; i + 1 < path.size(); ++i) {
                key += QLatin1Char('\x1f') + path[i];
                QMenu*& sub = submenus[key];
                if (!sub)
                    sub = parentMenu->addMenu(menuText(path[i]));
                parentMenu = sub;
            }
            QAction* action = parentMenu->addAction(menuText(path.last()));
            if (command.itemName)
                action->setObjectName(QString::fromUtf8(command.itemName));
            action->setEnabled(isAvailable(command));
            const MenuCommand* target = &command;
            connect(action, &QAction::triggered, this, [this, target] { dispatch(*target); });
            m_actions.insert(&command, action);
        }
    }
    if (!VACM1) // the catalogue always has it; keep the rule's target regardless
        VACM1 = bar->addMenu(QStringLiteral("SNMP V3"));
}

bool TMainForm::isAvailable(const MenuCommand& command) const
{
    switch (command.opens) {
    case MenuOpens::Editor:
    case MenuOpens::List:
    case MenuOpens::Pages:
    case MenuOpens::SiblingTool:
        return true;
    case MenuOpens::Action:
        return command.action != MenuAction::None;
    case MenuOpens::Form:
        // Dedicated forms that are not built yet stay visibly unavailable.
        return FormRegistry::canOpen(command);
    }
    return false;
}

void TMainForm::dispatch(const MenuCommand& command)
{
    // A window that cannot be made, or an action that fails before it
    // starts, ends in the standard exception box; the main window goes on.
    try {
        switch (command.opens) {
        case MenuOpens::Editor:
        case MenuOpens::List:
        case MenuOpens::Pages:
            GeneratedWindowBuilder::run(command, m_launch.DeviceAddress, this);
            if (command.hook == MenuMainWindowHook::RereadRmonStateAfterClose)
                ReadRmonState();
            return;
        case MenuOpens::SiblingTool: {
            // A tool that cannot be started is said in the status line, never in a box.
            QString failure;
            if (!SiblingToolLauncher(m_launch, m_programFolder).launch(QString::fromUtf8(command.toolPage), QString(), &failure))
                StatusPanel0->setText(failure);
            return;
        }
        case MenuOpens::Action:
            runAction(command);
            return;
        case MenuOpens::Form:
            if (!FormRegistry::canOpen(command))
                return;
            if (command.hook == MenuMainWindowHook::ReadStpVersionBefore && m_stpBinding) {
                // The window opens once the version is read (or failed to be).
                m_openAfterStpRead = &command;
                ReadStpVersion();
                return;
            }
            FormRegistry::open(command, m_launch.DeviceAddress, this);
            return;
        }
    } catch (const NmException& error) {
        NmDialogs::showException(this, error.message());
    } catch (const std::exception& error) {
        NmDialogs::showException(this, QString::fromUtf8(error.what()));
    }
}

void TMainForm::runAction(const MenuCommand& command)
{
    switch (command.action) {
    case MenuAction::Reboot:
        RebootAction::run(command, this);
        return;
    case MenuAction::Help: {
        QString failure;
        if (!HelpLauncher::open(&failure))
            StatusPanel0->setText(failure);
        return;
    }
    case MenuAction::Refresh:
        Refresh1Click();
        return;
    case MenuAction::None:
        return;
    }
}

QAction* TMainForm::actionFor(const MenuCommand& command) const
{
    return m_actions.value(&command, nullptr);
}

QAction* TMainForm::actionNamed(const QString& itemName) const
{
    for (QAction* action : m_actions)
        if (action->objectName() == itemName)
            return action;
    return nullptr;
}

void TMainForm::FormCreate()
{
    m_activatedOnce = false;
    setWindowTitle(m_launch.DeviceAddress);
    releaseBindings();
    m_bindings->setReady(false);
    try {
        // The reads go through the event loop: a switch that does not
        // answer leaves the window painted and answering meanwhile.
        const auto makeBinding = [this](const NmSNMPVarDescriptor* table, QLabel* target) {
            auto* binding = m_bindings->create<NmSNMPRequest2Edits>();
            binding->Request.varList = NmSNMPVarList(table, NmSNMPVarList::ScalarGroup, 0);
            binding->SetStatusPanel(StatusPanel0);
            binding->BindControl(0, target);
            return binding;
        };
        m_rmonBinding = makeBinding(RmonStateTable, ST_RmonState);
        m_rmonBinding->OnGetResult =
            m_bindings->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError&) { ShowRmonState(); });
        m_rmonBinding->Get();
        m_stpBinding = makeBinding(DataSystemForms::stpVersion, ST_Version);
        m_stpBinding->OnGetResult =
            m_bindings->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError&) { StpVersionRead(); });
        m_stpBinding->Get();
        m_dot1xBinding = makeBinding(Dot1xControlTable, ST_8021xStatus);
    } catch (const NmException& error) {
        StatusPanel0->setText(error.message());
    }
    m_bindings->setReady(true);
}

void TMainForm::releaseBindings()
{
    m_rmonBinding = m_stpBinding = m_dot1xBinding = nullptr;
    m_openAfterStpRead = nullptr;
    m_bindings->release();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_activatedOnce)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::FormActivate()
{
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    BuildFrontPanel();
    ReadRmonState();
}

void TMainForm::ReadRmonState()
{
    // A read on its way shows the state when it ends.
    if (!m_rmonBinding || m_rmonBinding->Busy)
        return;
    try {
        m_rmonBinding->Get();
    } catch (const NmException& error) {
        StatusPanel0->setText(error.message());
    }
}

void TMainForm::ShowRmonState()
{
    const QString state = ST_RmonState->text();
    if (state == QLatin1String("disabled") || state == QLatin1String("enabled")) {
        for (const char* name : {"Statistics1", "History1", "AlarmEvent1"})
            if (QAction* action = actionNamed(QString::fromLatin1(name)))
                action->setEnabled(state == QLatin1String("enabled"));
    }
}

void TMainForm::ReadStpVersion()
{
    // A read on its way serves whoever waits for the version.
    if (!m_stpBinding || m_stpBinding->Busy)
        return;
    try {
        m_stpBinding->Get();
    } catch (const NmException& error) {
        StatusPanel0->setText(error.message());
    }
    if (!m_stpBinding->Busy)
        StpVersionRead(); // it did not start: nothing will end
}

void TMainForm::StpVersionRead()
{
    const MenuCommand* command = std::exchange(m_openAfterStpRead, nullptr);
    if (!command)
        return;
    // Opened from the event loop, not from inside the read's reply handler:
    // the window's own loop runs while it is open.
    QTimer::singleShot(0, this, [this, command] {
        try {
            FormRegistry::open(*command, m_launch.DeviceAddress, this);
        } catch (const std::exception& error) {
            const auto* library = dynamic_cast<const NmException*>(&error);
            NmDialogs::showException(this, library ? library->message() : QString::fromUtf8(error.what()));
        }
    });
}

void TMainForm::setClientSize(int width, int height)
{
    // The client area lies below the menu bar; the window keeps a single,
    // fixed border. A menu bar cut at the window's edge would hide its last
    // menus behind an overflow button: the window is at least as wide as
    // every top-level menu side by side (the front panel keeps its place
    // and size at the left).
    setFixedSize(std::max(width, menuBar()->sizeHint().width()), height + menuBar()->sizeHint().height());
}

void TMainForm::BuildFrontPanel()
{
    auto* view = new TPanelVRX90SForm(ScrollBox1->widget());
    view->setStatusPanel(StatusPanel0);
    const int viewWidth = view->width();
    const int viewHeight = view->height();
    view->move(0, 0);
    view->ShapeLedPanels();

    int clientWidth = width();
    int top = 0;
    if (!m_currentPanel) {
        clientWidth = viewWidth + 3;
    } else {
        top = ScrollBox1->height() - 2 - (int(m_frontPanels.size()) - 1);
        clientWidth = std::max(clientWidth, viewWidth + 3);
        view->move(0, top);
    }
    m_currentPanel = view;
    const int clientHeight = top + viewHeight + StatusBar->sizeHint().height() + int(m_frontPanels.size()) + 3;
    ScrollBox1->widget()->resize(std::max(viewWidth, ScrollBox1->widget()->width()), top + viewHeight);
    setClientSize(clientWidth, clientHeight);
    view->show();
    if (width() < viewWidth)
        setFixedWidth(viewWidth + 4);
    m_frontPanels.append(view);
    view->FormCreate();
}

void TMainForm::CloseFrontPanels()
{
    for (TPanelVRX90SForm* view : std::as_const(m_frontPanels)) {
        view->FormClose();
        delete view;
    }
    m_frontPanels.clear();
    m_currentPanel = nullptr;
}

void TMainForm::Refresh1Click()
{
    if (NmDialogs::show(this, NmDialogs::Kind::Confirmation,
                        QStringLiteral("Refresh panel may take a long time. Are you sure?"),
                        QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    CloseFrontPanels();
    BuildFrontPanel();
    ReadRmonState();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    CloseFrontPanels();
    QMainWindow::closeEvent(event);
}
