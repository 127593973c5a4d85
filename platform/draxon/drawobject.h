#pragma once

// One drawing object of a document: its data, its children (macro objects and groups) and its
// place in the sheet.

#include "platform/draxon/idrawingobject.h"

#include <QTransform>

#include <memory>

namespace Draxon {

class CDocument;

// Throws CVXError (errHostArgument) when the geometry does not suit the type.
void ValidateObjectData(const CObjectData& data);

// How far the point lies from the box, 0 inside.
double DistanceToBox(const QPointF& point, const QRectF& box);

// The box around both. Unlike QRectF::united it keeps a box without width and height: a point.
QRectF EncloseBoxes(const QRectF& a, const QRectF& b);

class CDrawObject final : public IDrawingObject
{
public:
    CDrawObject(CDocument* pDocument, std::uint32_t nReference, CObjectData data,
                CDrawObject* pParent);

    std::uint32_t Reference() const override { return m_nReference; }
    IDocument* AsDocument() override { return nullptr; }
    IDrawingObject* AsDrawingObject() override { return this; }

    EObjType Type() const override { return m_data.eType; }
    const CObjectData& Data() const override { return m_data; }
    void SetData(const CObjectData& data) override;
    IDocument* Document() override;
    IDrawingObject* Parent() override { return m_pParent; }
    std::vector<IDrawingObject*> Children() override;
    QRectF BoundingBox() const override;
    bool Exists() const override { return m_bExists; }
    void Update() override;
    bool Delete() override;

    CDrawObject* ParentObject() const { return m_pParent; }
    // For the document's moves: the new owner and the view of the object and its contents.
    void SetParentObject(CDrawObject* pParent, std::int32_t nView);
    CDocument* OwnerDocument() const { return m_pDocument; }
    std::vector<std::unique_ptr<CDrawObject>>& ChildList() { return m_children; }
    const std::vector<std::unique_ptr<CDrawObject>>& ChildList() const { return m_children; }
    void MarkGone() { m_bExists = false; }
    // The object's number in the document file being written (0: not written).
    std::uint32_t FileNumber() const { return m_nFileNumber; }
    void SetFileNumber(std::uint32_t nNumber) const { m_nFileNumber = nNumber; }

    // Placement of the children of a macro object or group; identity for other types.
    QTransform Placement() const;
    // From the object's own coordinates to sheet coordinates (view and enclosing placements).
    QTransform ToSheet() const;
    // Bounding box in the object's own coordinates.
    QRectF LocalBox() const;

private:
    CDocument* m_pDocument;
    std::uint32_t m_nReference;
    CObjectData m_data;
    CDrawObject* m_pParent;
    std::vector<std::unique_ptr<CDrawObject>> m_children;
    bool m_bExists = true;
    mutable std::uint32_t m_nFileNumber = 0;
};

} // namespace Draxon
