#pragma once
// The window generator: editor, list and page windows built at run time from
// a descriptor table. A menu handler creates a TConfigForm, gives it an
// NmSNMPRequest2Edits binding with the table loaded, asks it for an editor
// or list panel (or pages of them) and shows it modally. Every control of
// the panels is created in code and placed with the fixed constants below.
//
// Panel classes, one unit each:
//   TSNMPPanel          frame: message panel, button column, content area
//   TSNMPEditorPanel    content is a TEditsPanel (the field grid)
//   TSNMPListViewPanel  content is a TListViewPanel; the field grid serves
//                       its Add and Edit dialogs
//   TListViewPanel      the list view bound to the binding
//   TEditsPanel         the field grid in a scroll box
//   TMsgPanel           the status bar under the content
//   TCtrlBtnPanel       the column of command buttons
#include "generator/GUIGeneratorLayout.h"
#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIEditsPanel.h"
#include "generator/GUIListViewPanel.h"
#include "generator/GUIMsgPanel.h"
#include "generator/GUISNMPEditorPanel.h"
#include "generator/GUISNMPListViewPanel.h"
#include "generator/GUISNMPPanel.h"
