#pragma once
// Layout constants of the generated windows and the small helpers the panels
// share. Every control of a generated window is placed with these.
#include <QSize>
#include <QString>

class QWidget;

namespace GUIGenerator {

// Button column.
constexpr int ButtonWidth = 96;
constexpr int ButtonLeft = 10;
constexpr int ButtonTop = 10;
constexpr int ButtonGap = 5;
constexpr int ButtonHeight = 25;
constexpr int CountBoxHeight = 21;
constexpr int SamplesLabelHeight = 16;
constexpr int ButtonPanelWidth = 2 * ButtonLeft + ButtonWidth;

// Frame of a generated window.
constexpr int MsgPanelHeight = 20;
constexpr int SplitterWidth = 3;        // beside the button column
constexpr int BottomSplitterHeight = 5; // under the content
constexpr int PanelSlack = 3;           // added to the width of every frame
constexpr int MaxClientWidth = 800;
constexpr int MaxClientHeight = 550;

// Field grid.
constexpr int FirstFieldTop = 20;
constexpr int ShortControlLimit = 20; // a value control lower than this ...
constexpr int ShortControlHeight = 21; // ... counts as this high
constexpr int FieldGap = 5;
constexpr int SelectBoxLeft = 20;
constexpr int SelectBoxWidth = 20;
constexpr int LabelGap = 5;
constexpr int GridMargin = 40;
constexpr int DefaultValueWidth = 121;

// List view.
constexpr int ListPixelsPerCaptionChar = 8;
constexpr int ListMaxWidth = 450;
constexpr int ListHeight = 350;

// Bit-picker.
constexpr int BitBoxOrigin = 10;
constexpr int BitBoxPitch = 20;
constexpr int BitBoxWidth = 20;

// The window message a new TConfigForm posts itself: once it is shown, the
// current binding reads its data.
constexpr int RefreshMessage = 34002;
// How long the Edit dialog waits for a running asynchronous read.
constexpr int EditDialogWaitMs = 1000;
// A value control with this tag never counts as empty in Set Checked.
constexpr int NeverEmptyTag = 99;

// The dynamic property that stands for a control's Tag.
constexpr const char* TagProperty = "tag";

// Grows the form's client area to the size asked for, never beyond
// MaxClientWidth x MaxClientHeight, and centres it on centreOn (the form's
// owner, passed down by the caller) when that is shown, else on the screen.
void GrowForm(QWidget* form, QSize client, QWidget* centreOn = nullptr);
// A control's tag, 0 when it has none.
int Tag(const QWidget* control);
void SetTag(QWidget* control, int tag);

} // namespace GUIGenerator
