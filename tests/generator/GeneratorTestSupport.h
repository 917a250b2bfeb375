#pragma once
// Helpers for the generated-window tests: answering modal dialogs from a
// timer, waiting for a binding, reading what the user sees.
#include "generator/GUIGenerator.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "support/ModalWindowTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>

namespace GeneratorTest {

// Once a modal window named objectName is open, runs action on it (from
// the event loop of its exec). The window must be closed by the action.
// Returns a flag that tells whether the action ran.
inline std::shared_ptr<bool> whenModal(const QString& objectName, std::function<void(QWidget*)> action)
{
    return ModalWindowTimer::whenShown(objectName, std::move(action));
}

// Processes events until the binding is idle, at most timeoutMs.
inline bool waitIdle(NmSNMPRequest2Edits* binding, int timeoutMs = 10000)
{
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (binding && binding->Busy && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return binding && !binding->Busy;
}

inline void pump(int ms = 50)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The texts of every row of a list view, one list per row.
inline QList<QStringList> rows(const QTreeWidget* view)
{
    QList<QStringList> out;
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < view->columnCount(); ++c)
            row << view->topLevelItem(r)->text(c);
        out << row;
    }
    return out;
}

inline QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Shown in its window (not hidden by itself or a parent up to the window).
inline bool shown(const QWidget* widget)
{
    return widget && widget->isVisibleTo(widget->window());
}

} // namespace GeneratorTest
