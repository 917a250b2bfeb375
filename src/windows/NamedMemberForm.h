#pragma once
// The common ground of the guest VLAN and MBA windows: a VLAN named by a
// scalar with its member ports, written with or without the name depending
// on the name the device already holds (read into an invisible edit), and
// removed through a delete-state action. Their scalar groups are read by
// synchronous bindings that give the device three seconds an answer, one
// group after another; a read that fails ends the turn, so a device that
// does not answer keeps the window waiting once, not once per group.
#include "windows/TableEditorForm.h"

#include <initializer_list>

class NmSNMPRequest2Controls;
class QGroupBox;
class TPortUitForm;

class NamedMemberForm : public TableEditorForm {
    Q_OBJECT
public:
    // Hundredths of a second the device gets for each request.
    static constexpr int RequestTimeout = 300;
    // Position of "start" in a delete-state combo box ("none", "start").
    static constexpr int DeleteStart = 1;

    explicit NamedMemberForm(QWidget* owner);
    ~NamedMemberForm() override;

protected:
    // A synchronous binding on a scalar list, with the window's time-out.
    NmSNMPRequest2Edits* CreateScalarBinding(const NmSNMPVarDescriptor* table);
    // Reads the bindings in this order; stops at one that is busy or whose
    // read failed. True when every one was read.
    bool ReadInTurn(std::initializer_list<NmSNMPRequest2Controls*> bindings);
    // A group box holding a port grid of 64 slots showing the model's ports.
    QGroupBox* MakePortGroup(const QString& caption, const char* name, TPortUitForm*& grid);
    // Chooses "start" in the delete state and writes it (read back); true
    // when the device took it.
    bool WriteDeleteStart(NmSNMPRequest2Edits& binding, class QComboBox* state);

    void FormClose() override;

    TPortUitForm* m_grid = nullptr;
};
