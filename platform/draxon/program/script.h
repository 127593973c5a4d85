#pragma once

// A batch script: one step per line, words separated by blanks, "double quotes" around a word
// with blanks, # starts a comment line.

#include "platform/draxon/draxontypes.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QKeyCombination>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace Draxon {

enum class EStep
{
    Command,   // a library command by number or by menu text
    Point,     // answers the waiting point request
    Cursor,    // moves the cursor while a point request waits
    Escape,    // presses Escape
    Answer,    // the answer to the next message box, with "all": applied to all that follow
    Dialog,    // the answer to a dialog of that caption
    New,       // a new document
    Open,      // opens a document file
    Save,      // saves the active document, under a new name when one is given
    Close,     // closes the active document without saving
    Render,    // renders the active document to SVG, PNG or PDF by the file's extension
    Click,     // selects the object nearest to a sheet point
    Select,    // selects the objects inside a rectangle of the sheet (a rubber band)
    Key,       // a key stroke as the window delivers it
    Window,    // values and buttons of a modeless library window, by its caption
    Property,  // a control of the property panel set to a number, by its identifier
    SpecPoint, // asks the library for a special point of one of its objects
    Drag,      // drags a handle of the selected library object to a sheet point
    Release,   // ends the drag there (Escape cancels it)
    Stamp,     // gives a cell of the active drawing's stamp a text, as the stamp editor does
    Layout,    // adds a layout sheet, changes one's format or the sheets' numbering
    Polyline,  // draws a polyline through the points, closed when the last word says so
    Rectangle, // draws a closed polyline round the rectangle of two corners
    Move,      // moves the selection by an offset: move DX DY
    Mirror,    // mirrors the selection about the line through two points: mirror X1 Y1 X2 Y2
    Copy,      // copies the selection to the host's clipboard
    Cut,       // copies the selection, then deletes it
    Paste,     // pastes the clipboard shifted from where it was copied: paste DX DY
};

// What a `layout` step changes.
enum class ELayoutChange
{
    Add,       // layout add FORMAT [vertical]
    Format,    // layout format SHEET FORMAT [vertical]
    Numbering, // layout numbering FIRST|off
};

struct SStep
{
    EStep eKind = EStep::Escape;
    int nLine = 0;
    std::int32_t nCommand = 0; // Command by number
    QString sText;             // Command by menu text; the path of Open, Save, Render
    QPointF point;
    std::int32_t nControl = 0; // Property: the control's identifier; point.x() its value
    std::int32_t nHandle = 0;  // Drag: the handle's index
    // SpecPoint: the object's kind and identifier, the point's type and index; sText its name.
    std::array<std::int32_t, 4> specPoint{};
    QPointF point2;      // the other corner of Select, the second point of Mirror
    QKeyCombination key; // Key
    VXWin::EMsgResult eAnswer = VXWin::EMsgResult::Ok;
    bool bApplyToAll = false; // Answer: ticks "apply to all" on a box that offers it
    EDocKind eDocKind = EDocKind::Sheet;
    VXWin::SDialogAnswer dialog;
    // Stamp: the cell in nControl, the text in sText. Layout: the change, the sheet's index, the
    // format (A0 to A5 by its number) and the numbering.
    ELayoutChange eLayout = ELayoutChange::Add;
    int nSheet = 0;
    CSheetFormat format;
    CNumbering numbering;
    // Polyline: its vertices and whether it closes.
    std::vector<QPointF> vertices;
    bool bClosed = false;
};

class CScript
{
public:
    // Reads every step. Throws CVXError naming the file and line of the first bad step.
    static std::vector<SStep> Parse(const QString& sText, const QString& sFileName);
    static std::vector<SStep> Load(const QString& sPath);
};

} // namespace Draxon
