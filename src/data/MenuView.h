#pragma once
// How a generated window shows one descriptor table: the table, the list
// kind and index count its variable list is built with, and the settings
// the menu handler adds (Add/Delete, edit constraints, hidden buttons,
// time-out, special fields).
//
// Plain constant data: texts are null when absent, descriptor positions
// are 0-based positions in the table and -1 when absent, sizes and
// time-outs 0 when absent.
#include <array>
#include <cstdint>
#include <span>

struct NmSNMPVarDescriptor;

// A custom exit check that replaces a constraint's range: the value is
// accepted when it is 0 (if zeroAccepted) or from minimum to maximum;
// otherwise the message is shown and the check fails.
struct MenuRangeCheck {
    bool zeroAccepted = false;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    const char* message = nullptr;

    constexpr bool accepts(std::int64_t value) const
    {
        return (zeroAccepted && value == 0) || (value >= minimum && value <= maximum);
    }
};

// An edit constraint attached to the field of one descriptor.
struct MenuConstraint {
    int descriptor = -1;
    const char* format = nullptr;               // e.g. "%i{n1x65535l5}"; null ends the list
    const MenuRangeCheck* exitCheck = nullptr;  // null: the format alone decides
};

// How a view is shown.
enum class MenuViewStyle : std::uint8_t { Editor, List };

// One descriptor table with the way a generated window shows it: the whole
// window, or one page of a page window.
struct MenuView {
    static constexpr int MaxConstraints = 8;

    const char* pageCaption = nullptr;          // page windows only
    MenuViewStyle style = MenuViewStyle::Editor;

    // The table and the variable list built from it. firstOid and
    // descriptorCount are the catalogue's own statement of the table (the
    // OID of the first descriptor that has an OID, the number of
    // descriptors); listKind and indexCount build the variable list.
    // A null table ends a command's list of views.
    const NmSNMPVarDescriptor* table = nullptr;
    const char* firstOid = nullptr;
    int descriptorCount = 0;
    std::uint8_t listKind = 0; // NmSNMPVarList::Kind
    int indexCount = 0;

    // Add and Delete: rows are created by writing "createAndGo" to the
    // row-status descriptor and removed by writing "destroy" to it. With
    // addRows false the list has Delete only; with no row-status descriptor
    // it has neither.
    int rowStatusDescriptor = -1;
    bool addRows = false;

    // In the order they are attached; the first without a format ends them.
    std::array<MenuConstraint, MaxConstraints> constraints{};

    bool hideEditButton = false;     // Edit hidden and the buttons re-arranged
    bool ignoreDoubleClick = false;  // a double click on a row does nothing
    int timeout = 0;                 // hundredths of a second; 0: the default device's
    bool synchronous = false;        // the binding runs its requests synchronously

    int tag99Descriptor = -1;        // its value control gets tag 99 (empty never stops Set Checked)

    // The field of this descriptor is a read-only edit that opens a dialog
    // of bitMapBoxes check boxes, bitMapColumns to a row.
    int bitMapDescriptor = -1;
    int bitMapBoxes = 0;
    int bitMapColumns = 0;

    // Add hooks: before the Add dialog opens, the select boxes of the
    // descriptors addUncheckFirst..addUncheckLast are unchecked, every field
    // is emptied and the descriptors addHiddenFirst..addHiddenLast get the
    // hidden flag (their value control, select box and label are hidden);
    // after the dialog closes the same boxes are unchecked, the fields
    // emptied, the flag cleared and the controls shown again.
    int addUncheckFirst = -1;
    int addUncheckLast = -1;
    int addHiddenFirst = -1;
    int addHiddenLast = -1;

    // After the variable list is built, the flags of this descriptor are
    // replaced by flagOverride.
    int flagOverrideDescriptor = -1;
    std::uint32_t flagOverride = 0;

    // The list columns are rebuilt, one per descriptor, captioned with the
    // label and as wide as the header, except the last zeroWidthTailColumns
    // columns, which get width 0.
    bool rebuildColumns = false;
    int zeroWidthTailColumns = 0;

    // The constraints that are set.
    std::span<const MenuConstraint> constraintList() const
    {
        std::size_t n = 0;
        while (n < constraints.size() && constraints[n].format != nullptr)
            ++n;
        return {constraints.data(), n};
    }
};
