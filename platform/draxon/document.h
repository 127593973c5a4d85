#pragma once

// A host document: views, layers, drawing objects, attributes, storages, selection, title
// block and table. Saved to and loaded from the document file (CDocumentFile).

#include "platform/draxon/attributetable.h"
#include "platform/draxon/drawobject.h"
#include "platform/draxon/eventsinks.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/ilibexternalobject.h"
#include "platform/draxon/ipointrequest.h"
#include "platform/draxon/objectgrid.h"
#include "platform/draxon/part3d.h"
#include "platform/draxon/specdescription.h"
#include "platform/draxon/storage.h"

#include "draxoncore_export.h"

#include <map>
#include <set>

namespace Draxon {

class CApplication;

class DRAXONCORE_EXPORT CDocument final : public IDocument
{
public:
    CDocument(CApplication* pApplication, std::uint32_t nReference, EDocKind eKind);
    ~CDocument() override;

    std::uint32_t Reference() const override { return m_nReference; }
    IDocument* AsDocument() override { return this; }
    IDrawingObject* AsDrawingObject() override { return nullptr; }

    EDocKind Kind() const override { return m_eKind; }
    QString Name() const override;
    QString PathName() const override { return m_sPath; }
    bool IsModified() const override { return m_bModified; }
    void SetModified(bool bModified) override { m_bModified = bModified; }
    bool IsOpen() const override { return m_bOpen; }
    bool IsVisible() const override { return m_bVisible; }
    bool IsActive() const override;
    void Activate() override;
    QString Information() const override { return m_sInformation; }
    void SetInformation(const QString& sText) override;
    void Save() override;
    void SaveAs(const QString& sPath) override;
    bool Close() override;

    int FrameCount() const override { return m_bOpen && m_bVisible ? 1 : 0; }
    VXWin::HWnd FrameWindow(int nIndex) const override;
    void SetFrameWindow(VXWin::HWnd hWnd) override { m_hFrameWindow = hWnd; }

    QSizeF SheetSize() const override;
    void SetSheetSize(const QSizeF& size) override;
    int LayoutSheetCount() const override { return static_cast<int>(m_layouts.size()); }
    CSheetFormat LayoutFormat(int nSheet) const override;
    void SetLayoutFormat(int nSheet, const CSheetFormat& format) override;
    int AddLayoutSheet(const CSheetFormat& format) override;
    CNumbering Numbering() const override { return m_numbering; }
    void SetNumbering(const CNumbering& numbering) override;

    int ViewCount() const override { return static_cast<int>(m_views.size()); }
    CViewData View(int nIndex) const override;
    int AddView(const CViewData& view) override;
    std::int32_t ActiveView() const override { return m_nActiveView; }
    void SetActiveView(std::int32_t nNumber) override;
    double ViewScale(std::int32_t nNumber) const override;
    QPointF ViewToSheet(std::int32_t nView, const QPointF& point) const override;
    QPointF SheetToView(std::int32_t nView, const QPointF& point) const override;

    int LayerCount() const override { return static_cast<int>(m_layers.size()); }
    CLayerData Layer(int nIndex) const override;
    void SetLayer(const CLayerData& layer) override;
    std::int32_t CurrentLayer() const override { return m_nCurrentLayer; }
    void SetCurrentLayer(std::int32_t nNumber) override;

    IDrawingObject* AddObject(const CObjectData& data, IDrawingObject* pParent = nullptr) override;
    IDrawingObject* Object(std::uint32_t nReference) override;
    std::vector<IDrawingObject*> Objects(std::int32_t nView = -1, bool bAnyType = true,
                                         EObjType eType = EObjType::Point) override;
    std::size_t ObjectCount() const override { return m_objects.size(); }
    IDrawingObject* NearestObject(const QPointF& point, double dMaxDistance) override;
    bool ObjectRectangle(std::uint32_t nReference, CHostRect& rect) const override;
    QString ZoneText(const QPointF& point, std::int32_t& nCount) const override;

    std::vector<IDrawingObject*> Selection() override;
    void Select(IDrawingObject* pObject, bool bSelect) override;
    void ClearSelection() override;
    IConnectionPoints* SelectionManager() override;
    bool ApplyToolBarSet(const QString& sName) override;
    QString ToolBarSet() const override { return m_sToolBarSet; }
    std::uint32_t CurrentObject() const override { return m_nCurrentObject; }
    void SetCurrentObject(std::uint32_t nReference) override;
    void Highlight(IDrawingObject* pObject, bool bOn) override;
    bool IsHighlighted(std::uint32_t nReference) const override
    {
        return m_highlighted.contains(nReference);
    }
    std::vector<IDrawingObject*> HighlightedObjects() override;

    bool RequestPoint(const QString& sPrompt, QPointF& point) override;
    // A new interactive point request with its process and phantom.
    std::unique_ptr<IPointRequest> NewPointRequest();

    IStorages& Storages() override { return m_storages; }

    IConnectionPoints& DocumentEvents() override { return m_documentSinks; }
    // Tells the document's listeners; false when one refused.
    bool FireDocumentEvent(std::int32_t nDispId, const QVariantList& arguments)
    {
        return m_documentSinks.Fire(kDocumentEventIid, nDispId, arguments);
    }
    IConnectionPoints* FrameEvents(int nFrame) override;
    IConnectionPoints* ObjectEvents(std::int32_t nType) override;
    IConnectionPoints* LayoutSheetEvents() override;
    IConnectionPoints* StampEvents() override;
    bool LayoutSheetExtent(int nSheet, std::array<double, 6>& corners) const override;

    // What the user does to the document through the host (its commands, the window and the
    // script steps). Unlike the calls above, these tell the document's listeners.
    // Asks the listeners (document event 1) and closes unless one refused; whether it closed.
    bool RequestClose();
    // Deletes the selected objects that the object listeners let go; how many went. A refused
    // object leaves the selection. The external object of each library object deleted is told.
    std::size_t DeleteSelected();
    // Moves the selected objects by a sheet offset, or mirrors them about the sheet line through
    // two points (the same points throw CVXError). The object listeners may take the operation
    // over (object event 4 answers false: nothing is changed). Objects inside a selected object
    // go with it. Then the external object of each library object is told: of its new placement
    // after a move, of its whole state after a mirror. How many objects changed.
    std::size_t MoveSelected(const QPointF& offset);
    std::size_t MirrorSelected(const QPointF& from, const QPointF& to);
    // The selected objects into the application's clipboard, replacing what it held; how many.
    std::size_t CopySelected();
    // The clipboard's objects added at the top of the document, shifted by a sheet offset, and
    // selected instead of what was; how many.
    std::size_t PasteClipboard(const QPointF& offset);
    // A stamp cell of layout sheet 0 given a new text in the host's stamp editor.
    void EditStampCell(std::int32_t nCell, const QString& sText);
    // Layout sheets added, given another format or numbered anew in the host's sheet manager.
    int InsertLayoutSheet(const CSheetFormat& format);
    void ChangeLayoutFormat(int nSheet, const CSheetFormat& format);
    void ChangeNumbering(const CNumbering& numbering);

    QString StampCell(std::int32_t nCell) const override;
    void SetStampCell(std::int32_t nCell, const QString& sText) override;
    CStampText StampText(int nSheet, std::int32_t nCell) const override;
    void SetStampText(int nSheet, std::int32_t nCell, const CStampText& text) override;
    std::vector<QRectF> StampBoxes(int nSheet) const override;
    bool HasRequirements() const override { return m_eKind == EDocKind::Sheet; }
    CRequirementsText Requirements() const override { return m_requirements; }
    void SetRequirements(const CRequirementsText& text) override;
    int PartCount() const override { return static_cast<int>(m_parts.size()); }
    IPart3D* Part(int nIndex) override;
    IPart3D* AddPart(const QString& sPath, bool bLibraryPart) override;
    // For the document file.
    const std::vector<std::unique_ptr<CPart3D>>& Parts() const { return m_parts; }

    int TableRowCount() const override { return static_cast<int>(m_table.size()); }
    QString TableCell(int nRow, int nColumn) const override;
    void SetTableCell(int nRow, int nColumn, const QString& sText) override;

    // Moves a drawing object with its contents into a macro object or group of this document;
    // its coordinates are kept and read in the owner's frame from then on. Throws CVXError when
    // either is not in the document, the owner is no macro object or group, or lies inside the
    // object, or the nesting would grow too deep.
    void MoveIntoObject(IDrawingObject* pObject, IDrawingObject* pOwner);
    // Specification descriptions of a 2D drawing; the active one is the one in use, -1 when the
    // drawing has none. An added description becomes the active one; its index. A drawing
    // without one, or an index it does not have, throws CVXError.
    int SpecDescriptionCount() const { return int(m_specDescriptions.size()); }
    CSpecDescription SpecDescription(int nIndex) const;
    int ActiveSpecDescription() const { return m_nActiveSpecDescription; }
    int AddSpecDescription(const CSpecDescription& description);
    void SetSpecLinkedDocument(int nIndex, const QString& sPath);
    // Specification objects of a description, by their index in it. An added object stays
    // without a reference until an update accepts it: the style must have its section and its
    // name column must not be empty. The accepted objects are numbered in order (column 3).
    int AddSpecObject(int nDescription, std::int32_t nSection);
    const CSpecObject& SpecObject(int nDescription, int nObject) const;
    void SetSpecColumn(int nDescription, int nObject, std::int32_t nColumn, const QString& sText);
    std::uint32_t UpdateSpecObject(int nDescription, int nObject);
    // The objects whose leader is selected, in the description's order.
    std::vector<int> SpecObjectsOfSelection(int nDescription) const;
    // Ties a position leader of this document to an object the host accepted.
    void AttachSpecLeader(int nDescription, int nObject, std::uint32_t nLeader);
    // The host's entry for a new object drawn by the user: a position leader from two points
    // asked for; null when the user cancels. Other types throw CVXError.
    IDrawingObject* DrawNewObject(EObjType eType);
    // For the file.
    const std::vector<CSpecDescription>& SpecDescriptions() const { return m_specDescriptions; }
    void ReplaceSpecDescriptions(std::vector<CSpecDescription> descriptions, int nActive);

    void RenderSvg(const QString& sPath) override;
    void RenderPng(const QString& sPath, int nDotsPerInch = 96) override;
    void RenderPdf(const QString& sPath) override;
    void SavePicture(const QString& sPath, const CPictureParams& params) override;

    // Editing library objects in place (the 2D calls hand these out).
    // The drawing object at any depth, groups and macro objects looked into but never answered,
    // on a visible layer (its own and its owners'), whose bounding box lies nearest to the point
    // within the distance; on equal distance the one drawn first. Null when none.
    IDrawingObject* ObjectAt(const QPointF& point, double dMaxDistance);
    // The editable copy of a macro object: a new group (inside the parent group, at the top
    // without one) holding a copy, without attributes, of every drawing object inside the macro
    // object at any depth, placed where the macro object shows it. Throws CVXError when the
    // reference names no macro object of this document or the parent is no group of it.
    IDrawingObject* CopyForEditing(std::uint32_t nMacro, IDrawingObject* pParent);
    // The host's text editor on a text object: the user (or the script) gives the new text;
    // false, the text untouched, when cancelled. Throws CVXError when the object is no text of
    // this document.
    bool EditText(IDrawingObject* pText);

    // For the application, the automation object, the file and the renderer.
    CApplication* Application() const { return m_pApplication; }
    CAttributeTable& Attributes() { return m_attributes; }
    const CAttributeTable& Attributes() const { return m_attributes; }
    CStorageCollection& StorageCollection() { return m_storages; }
    const CStorageCollection& StorageCollection() const { return m_storages; }
    const std::map<std::uint32_t, std::unique_ptr<CDrawObject>>& TopObjects() const
    {
        return m_objects;
    }
    const std::vector<CViewData>& Views() const { return m_views; }
    const std::vector<CLayerData>& Layers() const { return m_layers; }
    // A layout sheet: its format and its stamp cells.
    struct CLayout
    {
        CSheetFormat format;
        std::map<std::int32_t, CStampText> stamp;
    };
    const std::vector<CLayout>& Layouts() const { return m_layouts; }
    void ReplaceLayouts(std::vector<CLayout> layouts) { m_layouts = std::move(layouts); }
    void ReplaceCurrentLayer(std::int32_t nNumber) { m_nCurrentLayer = nNumber; }
    // The left edge of a layout sheet in drawing coordinates.
    double LayoutLeft(int nSheet) const;
    const std::vector<std::vector<QString>>& Table() const { return m_table; }
    bool IsLayerVisible(std::int32_t nLayer) const;
    bool HasView(std::int32_t nView) const;
    QTransform ViewTransform(std::int32_t nView) const;
    CDrawObject* FindObject(std::uint32_t nReference) const;
    bool IsSelected(std::uint32_t nReference) const { return m_selection.contains(nReference); }
    // Tells the application's views that this part of the sheet (millimetres, y upwards) looks
    // different now; without an area: the whole document.
    void ReportRedraw(const std::optional<QRectF>& area = std::nullopt) const;
    // The object's geometry changed (or it was added or deleted): the nearest-object search
    // places its top-level object anew; without an object every one.
    void GeometryChanged(const CDrawObject* pObject);
    bool DeleteObject(CDrawObject* pObject);
    void SetPathName(const QString& sPath) { m_sPath = sPath; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    // Loading: the file builds the document completely before the application sees it.
    void ReplaceViews(std::vector<CViewData> views, std::int32_t nActive);
    void ReplaceLayers(std::vector<CLayerData> layers);
    CDrawObject* LoadObject(CObjectData data, CDrawObject* pParent);
    void ReplaceTable(std::vector<std::vector<QString>> table) { m_table = std::move(table); }
    // Puts every object of the document into the application's reference index.
    void Register();

private:
    // The grid of the top-level objects' boxes, placed anew first when it must be.
    CObjectGrid& CurrentGrid();
    // The box of a top-level object; false when it is gone.
    bool GridBox(std::uint32_t nReference, QRectF& box) const;
    void RequireOpen() const;
    void RequireGraphic() const;
    void RequireLayout(int nSheet) const;
    void Unregister(CDrawObject* pObject);
    // An object event to the listeners of every type and of the object's; false when one
    // refused.
    bool FireObjectEvent(std::int32_t nDispId, const IDrawingObject& object);
    bool FireObjectEvent(std::int32_t nDispId, std::uint32_t nReference, std::int32_t nType);
    // The selected objects that lie in no selected object, in the order of selecting.
    std::vector<CDrawObject*> TopSelection() const;
    // The object and its contents given the isometry of its frame.
    void TransformObject(CDrawObject& object, const QTransform& t);
    std::size_t TransformSelection(const QTransform& sheet,
                                   std::int32_t (ILibExternalObject::*call)());
    // Tells the external object of a library's macro object; false when it has none.
    bool CallExternalObject(CDrawObject& object, std::int32_t (ILibExternalObject::*call)());
    // A layout event, then the frame's news that the sheets were laid out anew.
    void FireLayoutEvent(std::int32_t nDispId, int nSheet);

    CApplication* m_pApplication;
    std::uint32_t m_nReference;
    EDocKind m_eKind;
    QString m_sPath;
    QString m_sUntitled;
    bool m_bModified = false;
    bool m_bOpen = true;
    bool m_bVisible = true;
    VXWin::HWnd m_hFrameWindow = 0;
    QString m_sInformation;
    std::vector<CLayout> m_layouts;
    CNumbering m_numbering;
    std::int32_t m_nCurrentLayer = 0;
    std::vector<CViewData> m_views;
    std::int32_t m_nActiveView = 0;
    std::vector<CLayerData> m_layers;
    std::map<std::uint32_t, std::unique_ptr<CDrawObject>> m_objects;
    // Deleted objects stay answerable (Exists() false) while the document lives.
    std::vector<std::unique_ptr<CDrawObject>> m_deleted;
    std::set<std::uint32_t> m_selection;
    // The selected objects in the order they were selected.
    std::vector<std::uint32_t> m_selectionOrder;
    CObjectGrid m_grid;
    CEventSinks m_selectionSinks{{kSelectMngEventIid}};
    CEventSinks m_documentSinks{{kDocumentEventIid}};
    CEventSinks m_frameSinks{{kDocumentFrameEventIid}};
    CEventSinks m_layoutSinks{{kLayoutSheetsEventIid}};
    CEventSinks m_stampSinks{{kStampEventIid}};
    // The object listeners by the object type they hear (0: every type).
    std::map<std::int32_t, std::unique_ptr<CEventSinks>> m_objectSinks;
    QString m_sToolBarSet;
    std::uint32_t m_nCurrentObject = 0;
    std::set<std::uint32_t> m_highlighted;
    std::vector<CSpecDescription> m_specDescriptions;
    std::int32_t m_nActiveSpecDescription = -1;
    std::vector<std::unique_ptr<CPart3D>> m_parts;
    CAttributeTable m_attributes;
    CStorageCollection m_storages;
    std::vector<std::vector<QString>> m_table;
    CRequirementsText m_requirements;
};

} // namespace Draxon
