#pragma once
// An editor window's panel: the field grid as content, with the editor
// buttons. Windows may widen the value controls and give single fields
// another format string.
#include "generator/GUISNMPPanel.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"

class TEditsPanel;

class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm,
                     TMsgPanel* sharedMsgPanel = nullptr);

    TEditsPanel* EditsPanel;

    // Every value control this wide; the grid is laid out again and the
    // form refitted.
    void SetEditWidth(int width);
    // The field's edit is bound again with the format (and exit check: true
    // accepts the text). A combo-box field raises "Can not set Var format
    // to a ComboBox.", any other kind "Unknow UI Control type.".
    void SetFieldFormat(int index, const QString& format);
    void SetFieldFormatWithCheck(int index, const QString& format, NmSNMPRequest2Edits::EditCheck check);

    void ReleaseBinding() override;
};
