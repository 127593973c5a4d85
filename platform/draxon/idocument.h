#pragma once

// A host document: a 2D sheet or fragment with views, layers and drawing objects, a
// specification/table document with its table and title block, or a 3D placeholder.

#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/ipart3d.h"
#include "platform/draxon/ieventsink.h"
#include "platform/draxon/istorage.h"
#include "platform/win/windowmessages.h"

#include <array>

namespace Draxon {

class IDocument : public IHostObject
{
public:
    virtual EDocKind Kind() const = 0;
    virtual QString Name() const = 0;
    virtual QString PathName() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool bModified) = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsVisible() const = 0;
    // Whether it is the application's active document; activating makes it so.
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    // The document-information text.
    virtual QString Information() const = 0;
    virtual void SetInformation(const QString& sText) = 0;

    // Writes the document file (new file, then rename). Throws CVXError.
    virtual void Save() = 0;
    virtual void SaveAs(const QString& sPath) = 0;
    // Closes without saving; the document leaves the application's collection.
    virtual bool Close() = 0;

    // Frames: one window per visible document.
    virtual int FrameCount() const = 0;
    virtual VXWin::HWnd FrameWindow(int nIndex) const = 0;
    // The window layer gives the frame of a visible document its handle.
    virtual void SetFrameWindow(VXWin::HWnd hWnd) = 0;

    // The extent of all layout sheets in millimetres (their widths summed, the largest height).
    virtual QSizeF SheetSize() const = 0;
    // Gives layout sheet 0 a format of that size (a standard one when the size is one).
    virtual void SetSheetSize(const QSizeF& size) = 0;

    // Layout sheets: one at least in a 2D document, each with its format and its stamp.
    virtual int LayoutSheetCount() const = 0;
    virtual CSheetFormat LayoutFormat(int nSheet) const = 0;
    virtual void SetLayoutFormat(int nSheet, const CSheetFormat& format) = 0;
    // Appends a layout sheet; returns its index.
    virtual int AddLayoutSheet(const CSheetFormat& format) = 0;
    // Automatic numbering of the layout sheets.
    virtual CNumbering Numbering() const = 0;
    virtual void SetNumbering(const CNumbering& numbering) = 0;

    // Views; view 0 (the system view, scale 1) always exists.
    virtual int ViewCount() const = 0;
    virtual CViewData View(int nIndex) const = 0;
    virtual int AddView(const CViewData& view) = 0; // returns the view number
    virtual std::int32_t ActiveView() const = 0;
    virtual void SetActiveView(std::int32_t nNumber) = 0;
    virtual double ViewScale(std::int32_t nNumber) const = 0;
    // Points between a view's own coordinates and the sheet's: a view point is scaled, turned
    // counter-clockwise by the view's angle and moved by its origin. Throw CVXError for a view
    // the document does not have.
    virtual QPointF ViewToSheet(std::int32_t nView, const QPointF& point) const = 0;
    virtual QPointF SheetToView(std::int32_t nView, const QPointF& point) const = 0;

    // Layers; layer 0 always exists.
    virtual int LayerCount() const = 0;
    virtual CLayerData Layer(int nIndex) const = 0;
    virtual void SetLayer(const CLayerData& layer) = 0; // adds or replaces by number
    // The layer that new objects go to.
    virtual std::int32_t CurrentLayer() const = 0;
    virtual void SetCurrentLayer(std::int32_t nNumber) = 0;

    // Drawing objects. A child of a macro object or group is added with its parent.
    virtual IDrawingObject* AddObject(const CObjectData& data,
                                      IDrawingObject* pParent = nullptr) = 0;
    virtual IDrawingObject* Object(std::uint32_t nReference) = 0;
    // Top-level objects in creation order; nView -1 all views; eType filter unless bAnyType.
    virtual std::vector<IDrawingObject*> Objects(std::int32_t nView = -1, bool bAnyType = true,
                                                 EObjType eType = EObjType::Point) = 0;
    virtual std::size_t ObjectCount() const = 0;
    // The top-level object whose bounding box lies nearest to the point, within the distance.
    virtual IDrawingObject* NearestObject(const QPointF& point, double dMaxDistance) = 0;
    // The bounding box in sheet coordinates of a drawing object of this document (at any depth);
    // false, and the rectangle untouched, when the reference names none.
    virtual bool ObjectRectangle(std::uint32_t nReference, CHostRect& rect) const = 0;
    // The zone of a sheet point on the frame of its layout sheet ("B3", see sheetzones.h) and the
    // count of zones found there: 1; 0 (empty text) outside every frame; -1 in a document that is
    // not an open sheet.
    virtual QString ZoneText(const QPointF& point, std::int32_t& nCount) const = 0;

    // The selected objects in the order they were selected.
    virtual std::vector<IDrawingObject*> Selection() = 0;
    virtual void Select(IDrawingObject* pObject, bool bSelect) = 0;
    virtual void ClearSelection() = 0;
    // The selection manager's events (kSelectMngEventIid); null in a document without a drawing.
    virtual IConnectionPoints* SelectionManager() = 0;
    // The set of toolbars shown with the document, by name; false in a document without a
    // drawing.
    virtual bool ApplyToolBarSet(const QString& sName) = 0;
    virtual QString ToolBarSet() const = 0;
    // The object the host works on (the last one selected, or the one the host set while it
    // re-creates an object); 0 when none or once it is deleted.
    virtual std::uint32_t CurrentObject() const = 0;
    virtual void SetCurrentObject(std::uint32_t nReference) = 0;

    // Highlighting marks objects for the user (drawn in the highlight colour); it is a state of
    // the open document and not saved.
    virtual void Highlight(IDrawingObject* pObject, bool bOn) = 0;
    virtual bool IsHighlighted(std::uint32_t nReference) const = 0;
    virtual std::vector<IDrawingObject*> HighlightedObjects() = 0;

    // Asks the user (or the script in batch mode) for a point; false when cancelled.
    virtual bool RequestPoint(const QString& sPrompt, QPointF& point) = 0;

    virtual IStorages& Storages() = 0;

    // Events (ieventsink.h). The frame's: null without that frame; the objects', the layout
    // sheets' and the stamp's: null in a document without a drawing.
    virtual IConnectionPoints& DocumentEvents() = 0;
    virtual IConnectionPoints* FrameEvents(int nFrame) = 0;
    virtual IConnectionPoints* ObjectEvents(std::int32_t nType) = 0;
    virtual IConnectionPoints* LayoutSheetEvents() = 0;
    virtual IConnectionPoints* StampEvents() = 0;
    // The two corners of a layout sheet in drawing coordinates as x, y, z each (lower left, then
    // upper right); false, the corners untouched, for a sheet the document does not have.
    virtual bool LayoutSheetExtent(int nSheet, std::array<double, 6>& corners) const = 0;

    // Title block cells (by cell number) of layout sheet 0 as plain text (lines separated by
    // line feeds, the items of a line joined), and the table of specification documents.
    virtual QString StampCell(std::int32_t nCell) const = 0;
    virtual void SetStampCell(std::int32_t nCell, const QString& sText) = 0;
    // The cells of the stamp of any layout sheet with their items and fonts.
    virtual CStampText StampText(int nSheet, std::int32_t nCell) const = 0;
    virtual void SetStampText(int nSheet, std::int32_t nCell, const CStampText& text) = 0;
    // The bounding boxes of the graphic parts of a layout sheet's main stamp, in drawing
    // coordinates (y upwards); empty when the sheet has no stamp.
    virtual std::vector<QRectF> StampBoxes(int nSheet) const = 0;
    // The requirements text of a drawing sheet; other documents have none (reading gives no
    // lines, writing throws CVXError). Writing replaces every line.
    virtual bool HasRequirements() const = 0;
    virtual CRequirementsText Requirements() const = 0;
    virtual void SetRequirements(const CRequirementsText& text) = 0;
    virtual int TableRowCount() const = 0;
    virtual QString TableCell(int nRow, int nColumn) const = 0;
    virtual void SetTableCell(int nRow, int nColumn, const QString& sText) = 0;

    // Pictures of the sheet. Throw CVXError when the file cannot be written.
    virtual void RenderSvg(const QString& sPath) = 0;
    virtual void RenderPng(const QString& sPath, int nDotsPerInch = 96) = 0;
    virtual void RenderPdf(const QString& sPath) = 0;
    // A picture of the drawing alone: the box of the objects on visible layers with a line's
    // width around it. Throws CVXError when the document holds no drawing or the resolution is
    // out of range or the file cannot be written.
    virtual void SavePicture(const QString& sPath, const CPictureParams& params) = 0;

    // The parts of a 3D assembly in collection order; other documents have none. Adding to
    // another document throws CVXError.
    virtual int PartCount() const = 0;
    virtual IPart3D* Part(int nIndex) = 0;
    virtual IPart3D* AddPart(const QString& sPath, bool bLibraryPart) = 0;
};

} // namespace Draxon
