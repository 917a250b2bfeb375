/*
 * Keeps a window's size and its list views' column widths in an INI file, under a group named
 * after the window title, and centres the window over another visible main window. An event filter
 * on the window drives it: a program-caused show restores and then places the window, and a hide
 * or close saves. A window without a title is neither saved nor restored, but it is still placed.
 */
#include "mgmtlib/NmWidgetWindowMemory.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QUrl>
#include <QVariant>

namespace {

// Titles may hold '/' and '\\', which the store would read as groups.
QString groupOf(const QString& title)
{
    // Percent-encoding turns "Ports/VLAN" into "Ports%2FVLAN", so the title makes one group
    // instead of two nested ones.
    return QString::fromLatin1(QUrl::toPercentEncoding(title));
}

QList<QTreeWidget*> listViewsOf(QWidget* window)
{
    return window->findChildren<QTreeWidget*>();
}

QWidget* mainWindowBesides(const QWidget* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && qobject_cast<QMainWindow*>(top))
            return top;
    return nullptr;
}

} // namespace

NmWidgetWindowMemory::NmWidgetWindowMemory(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("WindowMemory"));
    window->installEventFilter(this);
}

void NmWidgetWindowMemory::Attach(QWidget* window)
{
    // The constructor parents the memory to the window, so a second call finds it as a direct
    // child and adds nothing.
    if (window && !window->findChild<NmWidgetWindowMemory*>(QString(), Qt::FindDirectChildrenOnly))
        new NmWidgetWindowMemory(window);
}

QString NmWidgetWindowMemory::SettingsPath()
{
    const QString named = qEnvironmentVariable("VRX_WINDOW_SETTINGS");
    if (!named.isEmpty())
        return named;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Qelvora/vrx-module-windows.ini"));
}

bool NmWidgetWindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    // Only events the program causes count here; those the window system sends by itself are
    // ignored. Returning the base result lets every event through.
    if (watched == m_window && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            Restore();
        else if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            Save();
    }
    return QObject::eventFilter(watched, event);
}

void NmWidgetWindowMemory::Restore()
{
    const QString title = m_window->windowTitle();
    if (!title.isEmpty()) {
        QSettings store(SettingsPath(), QSettings::IniFormat);
        store.beginGroup(groupOf(title));
        const QSize size = store.value(QStringLiteral("size")).toSize();
        // A missing key gives an invalid size, so a first show keeps the window's own size.
        // Expanding to the minimum size never shrinks the window below it.
        if (size.isValid() && !size.isEmpty())
            m_window->resize(size.expandedTo(m_window->minimumSize()));
        const QList<QTreeWidget*> views = listViewsOf(m_window);
        for (int v = 0; v < views.size(); ++v) {
            // Views are paired with "columns0", "columns1"... by their position in the child
            // search, the same order Save writes them in. The pairing therefore holds only while
            // the window keeps the same views.
            const QVariantList widths = store.value(QStringLiteral("columns%1").arg(v)).toList();
            QTreeWidget* view = views[v];
            // Widths of another column layout would land under the wrong captions.
            if (widths.size() != view->columnCount())
                continue;
            for (int c = 0; c < widths.size(); ++c) {
                const int width = widths[c].toInt();
                // Columns hidden on purpose stay hidden, and none is hidden by a stored width.
                if (width > 0 && view->columnWidth(c) > 0)
                    view->setColumnWidth(c, width);
            }
        }
    }
    // Placement runs on every restore, whether or not the window has a title.
    PlaceOverMainWindow();
}

void NmWidgetWindowMemory::Save() const
{
    const QString title = m_window->windowTitle();
    if (title.isEmpty())
        return;
    // The store writes to the file when it is destroyed at the end of this method.
    QSettings store(SettingsPath(), QSettings::IniFormat);
    store.beginGroup(groupOf(title));
    store.setValue(QStringLiteral("size"), m_window->size());
    const QList<QTreeWidget*> views = listViewsOf(m_window);
    for (int v = 0; v < views.size(); ++v) {
        QVariantList widths;
        for (int c = 0; c < views[v]->columnCount(); ++c)
            widths << views[v]->columnWidth(c);
        store.setValue(QStringLiteral("columns%1").arg(v), widths);
    }
}

void NmWidgetWindowMemory::PlaceOverMainWindow()
{
    QWidget* main = mainWindowBesides(m_window);
    if (!main)
        return;
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(main->frameGeometry().center());
    // Never off the screen the main window is on.
    if (QScreen* screen = main->screen()) {
        const QRect available = screen->availableGeometry();
        // Clamps the frame into the screen's free area. With an available area of 0..1919 and a
        // frame 800 wide, a left of 1500 becomes min(1500, 1119) = 1119, and a left of -100
        // becomes 0.
        frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - frame.width())));
        frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height())));
    }
    m_window->move(frame.topLeft());
}
