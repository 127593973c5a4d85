#pragma once

// A host document: a 2D sheet or fragment with views, layers and drawing objects, a
// specification/table document with its table and title block, or a 3D placeholder.

#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/istorage.h"
#include "platform/win/windowmessages.h"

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

    // Sheet format in millimetres.
    virtual QSizeF SheetSize() const = 0;
    virtual void SetSheetSize(const QSizeF& size) = 0;

    // Views; view 0 (the system view, scale 1) always exists.
    virtual int ViewCount() const = 0;
    virtual CViewData View(int nIndex) const = 0;
    virtual int AddView(const CViewData& view) = 0; // returns the view number
    virtual std::int32_t ActiveView() const = 0;
    virtual void SetActiveView(std::int32_t nNumber) = 0;
    virtual double ViewScale(std::int32_t nNumber) const = 0;

    // Layers; layer 0 always exists.
    virtual int LayerCount() const = 0;
    virtual CLayerData Layer(int nIndex) const = 0;
    virtual void SetLayer(const CLayerData& layer) = 0; // adds or replaces by number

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

    virtual std::vector<IDrawingObject*> Selection() = 0;
    virtual void Select(IDrawingObject* pObject, bool bSelect) = 0;
    virtual void ClearSelection() = 0;

    // Asks the user (or the script in batch mode) for a point; false when cancelled.
    virtual bool RequestPoint(const QString& sPrompt, QPointF& point) = 0;

    virtual IStorages& Storages() = 0;

    // Title block cells (by cell number) and the table of specification documents.
    virtual QString StampCell(std::int32_t nCell) const = 0;
    virtual void SetStampCell(std::int32_t nCell, const QString& sText) = 0;
    virtual int TableRowCount() const = 0;
    virtual QString TableCell(int nRow, int nColumn) const = 0;
    virtual void SetTableCell(int nRow, int nColumn, const QString& sText) = 0;

    // Pictures of the sheet. Throw CVXError when the file cannot be written.
    virtual void RenderSvg(const QString& sPath) = 0;
    virtual void RenderPng(const QString& sPath, int nDotsPerInch = 96) = 0;
    virtual void RenderPdf(const QString& sPath) = 0;
};

} // namespace Draxon
