#pragma once
// The frame of a generated window: the message panel at the bottom (unless
// a shared one is passed in), the button column on the right beside a
// splitter, and the content area, where the field grid or the list view is
// placed. Refresh reads the data again, Close closes the owning form, Stop
// stops a running table walk.
//
// The panel does not own the binding: the form does (TConfigForm), and it
// calls ReleaseBinding before it frees it.
#include <QFrame>
#include <QPointer>
#include <QSize>

#include <functional>

class NmSNMPRequest2Edits;
class TCtrlBtnPanel;
class TMsgPanel;

class TSNMPPanel : public QFrame {
    Q_OBJECT
public:
    // ownerForm: the form whose client area the panel fills; sharedMsgPanel:
    // a message panel of another window to report into (the panel then has
    // none of its own and leaves the binding's status target alone).
    TSNMPPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm,
               TMsgPanel* sharedMsgPanel = nullptr);
    ~TSNMPPanel() override;

    NmSNMPRequest2Edits* Binding;
    TCtrlBtnPanel* CtrlBtnPanel;
    QFrame* ContentArea;
    QFrame* BottomSplitter; // 5 pixels under the content
    TMsgPanel* MsgPanel;    // own or shared; null only if neither
    QPointer<QWidget> OwnerForm;
    QPointer<QWidget> Content;
    QFrame* Splitter;       // beside the button column

    // Hides the old content, shows the new one in the content area and
    // sizes the panel around it. The form is fitted by FitForm, once the
    // window is built.
    void PlaceContent(QWidget* content);
    // Sizes the panel around what the current content needs (its size
    // hint): content width + button
    // column + splitter + 3 by content height + message panel + bottom
    // splitter, at least as high as the button column plus those two.
    void SizeToContent();
    // The size SizeToContent computed.
    QSize PanelSize() const { return m_panelSize; }
    // Grows the owning form's client area to the panel (at most 800 x 550),
    // centred on the main window.
    virtual void FitForm();

    // Refresh: the request becomes active and, unless the binding is busy,
    // reads; a failure goes to the status line and the request stays active.
    void RefreshData();
    // Close: stops the request, lets pending messages run, closes the form.
    void CloseWindow();
    // Stop: enables Refresh when it is disabled, then stops the request;
    // a table walk ends at its next response.
    void StopData();

    // The binding is about to be freed: nothing here may touch it again.
    virtual void ReleaseBinding();

    // A failure text on the status line, or in a box when there is none.
    void ShowError(const QString& text);

    QSize sizeHint() const override { return m_panelSize; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void LayoutChildren();

    // Button handlers; each catches what it raises and reports it.
    virtual void RefreshClick();
    virtual void EditClick();
    virtual void AddClick();
    virtual void DeleteClick();
    void SetCheckedClick();
    void CheckAllClick();
    void ClearChecksClick();

    // Runs a handler, showing a library failure instead of letting it out.
    void Guarded(const std::function<void()>& handler);

    bool m_ownsMsgPanel = false;

private:
    QSize m_panelSize;
};
