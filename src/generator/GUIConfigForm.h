#pragma once
// The container of generated windows. A menu handler creates one, gives it
// an NmSNMPRequest2Edits binding with a descriptor table loaded, and makes it
// an editor window (SetEditor), a list window (SetListView) or a page window
// (SetPages, then AddEditorPage / AddListViewPage); it then sets the caption
// and shows it modally. The form owns every binding handed to it.
//
// Once shown, the form reads the current binding's data (RefreshCurrent);
// its ready flag is set once that first read has started (and has ended
// when no binding is busy any more). Closing it releases the bindings
// through the window's binding owner.
#include "mgmtlib/NmSNMPRequest2Edits.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <vector>

class QTabWidget;
class QVBoxLayout;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;
class WindowBindings;

class TConfigForm : public QDialog {
    Q_OBJECT
public:
    enum FormType { NoType = 0, EditorType = 1, ListViewType = 2, PagesType = 3 };

    explicit TConfigForm(QWidget* parent = nullptr);
    ~TConfigForm() override;

    int Type = NoType;
    QTabWidget* PageControl = nullptr;                          // type 3
    NmSNMPRequest2Edits* CurrentBinding = nullptr;              // the binding refreshed last

    // Each of these raises "Can not change Type of a Config Form." on a
    // form that already has a type, and otherwise takes the binding over.
    TSNMPEditorPanel* SetEditor(NmSNMPRequest2Edits* binding);
    // A status is absent when its name is empty (windows pass index -1);
    // a given name goes through SetAddStatus / SetDeleteStatus of the panel
    // and raises there when the field's combo box does not list it.
    TSNMPListViewPanel* SetListView(NmSNMPRequest2Edits* binding, int addIndex, const QString& addStatus,
                                    int deleteIndex, const QString& deleteStatus);
    // Multi-row tabs are not available: the tabs scroll.
    QTabWidget* SetPages();
    // A page (tag = page count) holding a new panel; the form and the page
    // control grow to it. Raise "Can not add editor page to a none-page
    // pannel." (or "... listview page ...") on a form without pages.
    TSNMPEditorPanel* AddEditorPage(const QString& caption, NmSNMPRequest2Edits* binding);
    TSNMPListViewPanel* AddListViewPage(const QString& caption, NmSNMPRequest2Edits* binding, int addIndex,
                                        const QString& addStatus, int deleteIndex, const QString& deleteStatus);

    // The form's binding (types 1, 2) or the shown page's (type 3; nothing
    // without pages) becomes current: the one before is stopped, this one
    // made active and read. A failure goes to its status line. Type 0
    // raises "Refresh a Form with unknown Form Type.".
    void RefreshCurrent();

    // The panel of the form (types 1, 2) or of a page.
    TSNMPPanel* Panel() const { return m_panel; }
    TSNMPPanel* PagePanel(int page) const;
    // The owner of every binding handed to the form.
    WindowBindings* BindingOwner() const { return m_bindings; }
    // The bindings handed to the form, in that order (held by the owner).
    std::vector<NmSNMPRequest2Edits*> Bindings() const;
    // The panels let go of their bindings, then the owner releases them
    // (stops every request, waits bounded, frees each once idle); also run
    // by closing the form.
    void ReleaseBindings();

protected:
    void customEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void TakeBinding(NmSNMPRequest2Edits* binding);
    QWidget* AddPage(const QString& caption);
    void RequireNoType() const;

    QVBoxLayout* m_layout;
    WindowBindings* m_bindings;
    TSNMPPanel* m_panel = nullptr;
    QList<QPointer<TSNMPPanel>> m_panels;       // every panel made, for releasing
    std::vector<NmSNMPRequest2Edits*> m_pageBindings; // by page
    bool m_refreshOnShow = false;
};

extern TConfigForm* ConfigForm;
