/*
 * Builds a fixed-size front panel widget with a panel picture, a hidden green and a hidden orange
 * link picture for each of ports 1..20, and transparent LED frames. FormCreate makes two bindings
 * on the same LED variable. The edits binding reads into the hidden label portspeedled, whose text
 * then drives ApplyPortPictures. The LED binding polls and paints the LED frames. Timer1 repeats
 * the label read, and the shared flag m_deviceSilent is set by the first failed read and cleared
 * by any good one, so a silent device is reported once. FormClose and the destructor stop the
 * timer and polling and release both bindings; FormCreate releases earlier bindings first, so it
 * may run again.
 */
#include "panel/PanelVRX90SFormUnit.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPLedColorMapList.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPRequest2Leds.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/FrontPanelArtwork.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPolygon>
#include <QRegion>
#include <QTime>
#include <QTimer>

namespace {

// One readable octet-string entry followed by an empty entry, the table that useLedVariable hands
// to NmSNMPVarList.
const NmSNMPVarDescriptor LedStatusTable[] = {
    {TPanelVRX90SForm::LedStatusOid, "Deve Info Front Panel Led Status", NmSyntax::OctetString, NmVarFlag::Readable},
    {}};

// The LED variable, instance "0", as the list of a binding's request.
void useLedVariable(NmSNMPVarList& list)
{
    // The assignment replaces the whole list, so the instance suffix can only be set after it.
    list = NmSNMPVarList(LedStatusTable, NmSNMPVarList::SingleInstance, 0);
    list.setInstanceSuffix(QStringLiteral("0"));
}

} // namespace

const char* const TPanelVRX90SForm::LedStatusOid = "1.3.6.1.4.1.32473.11.113.1.2.2.1.1.5";

TPanelVRX90SForm::TPanelVRX90SForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelVRX90SForm"));
    setFixedSize(ClientWidth, ClientHeight);
    m_bindings = new WindowBindings(this);

    // Made first of the children, so every link picture and LED frame made later is stacked above
    // the panel picture.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setPixmap(FrontPanelArtwork::panelPicture());

    // Index 0 of PortGreen and PortOrange stays null: ports count from 1. Ports 17..20 use the
    // other naming, e.g. port 17 gives "TPortgreen17" and "TPortOrange17".
    for (int port = 1; port <= 20; ++port) {
        const QRect place = FrontPanelArtwork::portPictureRect(port);
        const QString green = port <= 16 ? QStringLiteral("Port%1green").arg(port) : QStringLiteral("TPortgreen%1").arg(port);
        const QString orange = port <= 16 ? QStringLiteral("Port%1Orange").arg(port) : QStringLiteral("TPortOrange%1").arg(port);
        for (bool isGreen : {true, false}) {
            auto* picture = new QLabel(this);
            picture->setObjectName(isGreen ? green : orange);
            picture->setGeometry(place);
            picture->setPixmap(FrontPanelArtwork::linkPicture(isGreen, place.width()));
            picture->hide();
            (isGreen ? PortGreen : PortOrange)[port] = picture;
        }
    }

    // Never shown: it only holds the text the label binding reads, which labelRead passes on.
    portspeedled = new QLabel(this);
    portspeedled->setObjectName(QStringLiteral("portspeedled"));
    portspeedled->hide();

    PowerLedPanel = makeLedPanel(QStringLiteral("PowerLedPanel"), FrontPanelArtwork::powerLedRect());
    ConsoleLedPanel = makeLedPanel(QStringLiteral("ConsoleLedPanel"), FrontPanelArtwork::consoleLedRect());
    for (int port = 1; port <= 16; ++port)
        PortLedPanel[port] = makeLedPanel(QStringLiteral("Port%1LedPanel").arg(port), FrontPanelArtwork::portLedRect(port));
    // Ports 17 and 18 each have two LED frames, T and F, placed by portLedRect with false and
    // true.
    Port17LedPanelT = makeLedPanel(QStringLiteral("Port17LedPanelT"), FrontPanelArtwork::portLedRect(17, false));
    Port18LedPanelT = makeLedPanel(QStringLiteral("Port18LedPanelT"), FrontPanelArtwork::portLedRect(18, false));
    Port17LedPanelF = makeLedPanel(QStringLiteral("Port17LedPanelF"), FrontPanelArtwork::portLedRect(17, true));
    Port18LedPanelF = makeLedPanel(QStringLiteral("Port18LedPanelF"), FrontPanelArtwork::portLedRect(18, true));

    // Only set up here; FormCreate starts it, and FormClose stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TPanelVRX90SForm::Timer1Timer);
}

TPanelVRX90SForm::~TPanelVRX90SForm()
{
    // Polling must stop and the bindings go while the LED frames and label they write to still
    // exist.
    releaseBindings();
}

void TPanelVRX90SForm::showError(const QString& text)
{
    // Without a status panel, errors are dropped; setStatusPanel has to come first for them to be
    // seen.
    if (m_statusPanel)
        m_statusPanel->setText(text);
}

void TPanelVRX90SForm::reportReadFailure(NmSNMPRequest2Controls& binding, const QString& message)
{
    // The LEDs go dark on every failed read, repeated ones included; only the message below is
    // limited to the first.
    if (m_leds)
        m_leds->ResetLeds();
    // Already silent: the failure was reported when the device first stopped answering.
    if (m_deviceSilent)
        return;
    m_deviceSilent = true;
    binding.LastOperation = 0;
    // The time goes in as "hh:mm:ss", e.g. "14:03:07".
    showError(binding.StatusLine(message, QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))));
}

void TPanelVRX90SForm::FormCreate()
{
    // A second FormCreate would otherwise leave the earlier bindings alive and polling.
    releaseBindings();
    // Not ready while the bindings are being set up; ready is restored after the try block, so it
    // comes back even when setup throws.
    m_bindings->setReady(false);
    try {
        // Read through the event loop: a device that does not answer
        // leaves the panel painted and the program answering.
        m_label = m_bindings->create<NmSNMPRequest2Edits>();
        // The label reads the same LED variable as the LED binding; ApplyPortPictures picks port
        // codes out of its text.
        useLedVariable(m_label->Request.varList);
        m_label->Request.varList.setListName(QStringLiteral(" Led Status"));
        // The label has no status target of its own (its good reads say
        // nothing); its failures go to the main window's status panel,
        // never to a box that would come back at every tick.
        NmSNMPRequest2Edits* label = m_label; // the member is cleared first when the bindings go
        // Guards each callback against running after the form is gone.
        const QPointer<TPanelVRX90SForm> self(this);
        m_label->Request.onError = [self, label](const NmSNMPError& error) {
            if (self)
                self->reportReadFailure(*label, error.message);
        };
        // Descriptor 0's value lands as text in portspeedled, which labelRead then reads.
        m_label->BindControl(0, portspeedled);
        // Only a good read moves the pictures; failures arrive through Request.onError above.
        m_label->OnGetResult = [self](NmSNMPRequest2Controls*, const NmSNMPError& result) {
            if (self && result.code == 0)
                self->labelRead();
        };
        // First read now, rather than after Timer1's first 5000 ms.
        m_label->Get();

        m_leds = m_bindings->create<NmSNMPRequest2Leds>();
        m_leds->Asynchronous = true;
        useLedVariable(m_leds->Request.varList);
        m_leds->SetByteMode(2, 2);
        const auto& system = NmSNMPLedColorMapList::systemMap();
        const auto& ports = NmSNMPLedColorMapList::portMap();
        const auto& combo = NmSNMPLedColorMapList::comboPortMap();
        using Kind = NmSNMPRequest2Leds::ShapeKind;
        // Rows go by the second argument: "0" power, "1" console, "2" port 1 (with its own
        // arguments), 2×port for ports 2..16 (port 5 gives "10"), then 34 and 38 for the T frames
        // and 36 and 40 for the F frames of ports 17 and 18.
        m_leds->AddLedRow(0, QStringLiteral("0"), system, PowerLedPanel, 1, 10, Kind::Rectangle, 5, 5);
        m_leds->AddLedRow(0, QStringLiteral("1"), system, ConsoleLedPanel, 1, 10, Kind::Rectangle, 5, 5);
        m_leds->AddLedRow(0, QStringLiteral("2"), ports, PortLedPanel[1], 0, 6, Kind::Rectangle, 8, 8);
        for (int port = 2; port <= 16; ++port)
            m_leds->AddLedRow(0, QString::number(2 * port), ports, PortLedPanel[port], 1, 6, Kind::Rectangle, 6, 8);
        m_leds->AddLedRow(0, QStringLiteral("34"), combo, Port17LedPanelT, 1, 6, Kind::Rectangle, 6, 8);
        m_leds->AddLedRow(0, QStringLiteral("38"), combo, Port18LedPanelT, 1, 6, Kind::Rectangle, 6, 8);
        m_leds->AddLedRow(0, QStringLiteral("36"), combo, Port17LedPanelF, 1, 10, Kind::Rectangle, 6, 8);
        m_leds->AddLedRow(0, QStringLiteral("40"), combo, Port18LedPanelF, 1, 10, Kind::Rectangle, 6, 8);
        // The panel is handed over only here, so setStatusPanel after FormCreate does not reach
        // the LED binding.
        if (m_statusPanel)
            m_leds->SetStatusPanel(m_statusPanel);
        m_leds->Request.varList.setListName(QStringLiteral(" Led Status"));
        // Each poll result: a good one says so in the status panel (the
        // binding does that) and marks the device as answering again.
        m_leds->OnGetResult = [self](NmSNMPRequest2Controls* sender, const NmSNMPError& result) {
            if (!self)
                return;
            if (result.code != 0)
                self->reportReadFailure(*sender, result.message);
            else
                self->noteDeviceAnswered();
        };
        // Timer1 starts only when every step above succeeded; a thrown NmException skips both
        // starts.
        m_leds->StartPolling(500);
        Timer1->start();
    } catch (const NmException& error) {
        showError(error.message());
    }
    m_bindings->setReady(true);
}

void TPanelVRX90SForm::Timer1Timer()
{
    try {
        // No label binding before FormCreate or after FormClose: nothing to read.
        if (!m_label)
            return;
        // While the device does not answer, the LED poll reads the same
        // variable and notes the first answer: the label is not asked for a
        // time-out at every tick. A read still on its way is not asked again.
        if (m_deviceSilent || m_label->Busy)
            return;
        m_label->Get();
    } catch (const NmException& error) {
        // A failed request leaves no stale link state on screen.
        HideAllPortPictures();
        showError(error.message());
    }
}

void TPanelVRX90SForm::labelRead()
{
    // A good label read also counts as the device answering again.
    noteDeviceAnswered();
    try {
        ApplyPortPictures(portspeedled->text());
    } catch (const NmException& error) {
        HideAllPortPictures();
        showError(error.message());
    }
}

void TPanelVRX90SForm::releaseBindings()
{
    // Polling stops before the pointers are cleared and the bindings freed.
    if (m_leds)
        m_leds->StopPolling();
    m_leds = nullptr;
    m_label = nullptr;
    m_bindings->release();
}

void TPanelVRX90SForm::FormClose()
{
    // The timer stops first; with m_label cleared, Timer1Timer would return early anyway.
    Timer1->stop();
    releaseBindings();
}

QFrame* TPanelVRX90SForm::makeLedPanel(const QString& name, const QRect& geometry)
{
    // No frame and no background fill, so the panel picture shows except where the LED binding
    // paints.
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(false);
    return panel;
}

void TPanelVRX90SForm::ShapeLedPanels()
{
    // The up triangle takes port 1's height and fixed x values 0, 3 and 6; every up frame shares
    // this one mask.
    const int upHeight = PortLedPanel[1]->height();
    const QRegion up(QPolygon({QPoint(3, 0), QPoint(0, upHeight), QPoint(6, upHeight)}));
    const int w = PortLedPanel[2]->width();
    const int h = PortLedPanel[2]->height();
    // Sized from port 2's frame: with w = 6 and h = 8 the points are (0,0), (6,0), (3,8).
    const QRegion down(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w / 2, h)}));
    // Odd ports point up and even ports down, e.g. port 3 up, port 4 down.
    for (int port = 1; port <= 16; ++port)
        PortLedPanel[port]->setMask(port % 2 == 1 ? up : down);
    Port17LedPanelT->setMask(up);
    Port17LedPanelF->setMask(up);
    Port18LedPanelT->setMask(down);
    Port18LedPanelF->setMask(down);
}

void TPanelVRX90SForm::ApplyPortPictures(const QString& hexText)
{
    // Port n reads characters 4n..4n+3 (0-based): port 1 reads 4..7, so characters 0..3 are never
    // used. Text shorter than 4n+4 skips port n and leaves its pictures as they were.
    for (int port = 1; port <= 20; ++port) {
        // The status and code octets of the port: characters 4n+1 .. 4n+4 (1-based).
        const QString code = hexText.mid(4 * port, 4);
        if (code.size() < 4)
            continue;
        bool showGreen = false;
        bool showOrange = false;
        // Ports 1..16: "0101" hides both, "8201"/"0201" shows orange, "8202"/"0202" shows green.
        // Ports 17..20 shift by one: "0101"/"8201" hide both, "8202"/"0202" shows orange,
        // "8203"/"0203" shows green. So "0202" means green on port 1 and orange on port 17.
        if (port <= 16) {
            if (code == QLatin1String("0101")) {
            } else if (code == QLatin1String("8201") || code == QLatin1String("0201")) {
                showOrange = true;
            } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
                showGreen = true;
            } else {
                continue;
            }
        } else {
            if (code == QLatin1String("0101") || code == QLatin1String("8201")) {
            } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
                showOrange = true;
            } else if (code == QLatin1String("8203") || code == QLatin1String("0203")) {
                showGreen = true;
            } else {
                continue;
            }
        }
        // Setting both hides the other picture, so a port never shows green and orange together.
        PortGreen[port]->setVisible(showGreen);
        PortOrange[port]->setVisible(showOrange);
    }
}

void TPanelVRX90SForm::HideAllPortPictures()
{
    for (int port = 1; port <= 20; ++port) {
        PortGreen[port]->hide();
        PortOrange[port]->hide();
    }
}
