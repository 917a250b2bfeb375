/*
 * Fills combo boxes and radio groups with an option list's names and selects an entry by name or
 * value. An entry's position in the list is both its combo index and its button id, so a control
 * must be filled from the same list before it is selected.
 */
#include "mgmtlib/NmWidgetOptionList.h"
#include "mgmtlib/NmOptionList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

void NmWidgetOptionList::fillComboBox(const NmOptionList& options, QComboBox* combo)
{
    combo->clear();
    for (int i = 0; i < options.count(); ++i)
        combo->addItem(options.at(i).name);
}

int NmWidgetOptionList::selectInComboBox(const NmOptionList& options, QComboBox* combo, const QString& text)
{
    const int i = options.indexOfNameOrValue(text);
    // A position past the combo's items selects nothing, just as a failed lookup does. This
    // happens, for example, when the combo was filled from a shorter list.
    combo->setCurrentIndex(i < combo->count() ? i : -1);
    return combo->currentIndex();
}

QButtonGroup* NmWidgetOptionList::buttonGroup(QGroupBox* group)
{
    // Only a direct child of the box counts, so a button group inside a nested box is never taken.
    // The group made here becomes the box's child, so the next call finds it.
    auto* buttons = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons) {
        buttons = new QButtonGroup(group);
        buttons->setExclusive(true);
    }
    return buttons;
}

void NmWidgetOptionList::fillRadioGroup(const NmOptionList& options, QGroupBox* group)
{
    QButtonGroup* buttons = buttonGroup(group);
    for (QAbstractButton* old : buttons->buttons()) {
        buttons->removeButton(old);
        // Old buttons are deleted, not only removed, so refilling leaves no stale radios in the
        // layout.
        delete old;
    }
    auto* layout = group->layout();
    if (!layout)
        layout = new QVBoxLayout(group);
    for (int i = 0; i < options.count(); ++i) {
        auto* radio = new QRadioButton(options.at(i).name, group);
        layout->addWidget(radio);
        buttons->addButton(radio, i);
    }
}

int NmWidgetOptionList::selectRadioItem(const NmOptionList& options, QGroupBox* group, const QString& text)
{
    QButtonGroup* buttons = buttonGroup(group);
    const int i = options.indexOfNameOrValue(text);
    if (QAbstractButton* radio = i >= 0 ? buttons->button(i) : nullptr) {
        radio->setChecked(true);
        return i;
    }
    // With no match, any earlier check is cleared, so the group never shows a choice the text did
    // not name.
    clearRadioItems(group);
    return -1;
}

void NmWidgetOptionList::clearRadioItems(QGroupBox* group)
{
    // An exclusive group cannot be emptied button by button.
    QButtonGroup* buttons = buttonGroup(group);
    buttons->setExclusive(false);
    for (QAbstractButton* radio : buttons->buttons())
        radio->setChecked(false);
    buttons->setExclusive(true);
}
