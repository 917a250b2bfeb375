/*
 * Wraps a field grid as the content of an SNMP panel and forwards format changes to it. A width
 * change lays the grid out again, then resizes the panel and its form, in that order.
 */
#include "generator/GUISNMPEditorPanel.h"

#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIEditsPanel.h"

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm,
                                   TMsgPanel* sharedMsgPanel)
    : TSNMPPanel(parent, binding, ownerForm, sharedMsgPanel)
{
    setObjectName(QStringLiteral("SNMPEditorPanel"));
    EditsPanel = new TEditsPanel(ContentArea, binding);
    // Buttons are arranged before the grid is placed, so placement sees the final button column.
    EditsPanel->ArrangeCtrlBtn(CtrlBtnPanel);
    PlaceContent(EditsPanel);
}

void TSNMPEditorPanel::SetEditWidth(int width)
{
    EditsPanel->ValueWidth = width;
    // A new width takes effect only once the grid is laid out again; the panel and then the form
    // are sized after the grid's new size.
    EditsPanel->LayoutFields();
    SizeToContent();
    FitForm();
}

void TSNMPEditorPanel::SetFieldFormat(int index, const QString& format)
{
    EditsPanel->SetFieldFormat(index, format);
}

void TSNMPEditorPanel::SetFieldFormatWithCheck(int index, const QString& format,
                                               NmSNMPRequest2Edits::EditCheck check)
{
    EditsPanel->SetFieldFormatWithCheck(index, format, std::move(check));
}

void TSNMPEditorPanel::ReleaseBinding()
{
    TSNMPPanel::ReleaseBinding();
    // The grid holds the binding too, so it is released along with the panel's own pointer.
    EditsPanel->ReleaseBinding();
}
