#pragma once

// Host objects as the libraries see them. A host object is a document or a drawing object,
// known by a 32-bit reference (0 = none) that is unique within the running host.
// Pointers stay valid while their document is open; a deleted object answers Exists() false.

#include "platform/draxon/draxontypes.h"

#include <QRectF>

namespace Draxon {

class IDocument;
class IDrawingObject;

class IHostObject
{
public:
    virtual ~IHostObject() = default;
    virtual std::uint32_t Reference() const = 0;
    // The interface requests of the host: null when the object is not of that kind.
    virtual IDocument* AsDocument() = 0;
    virtual IDrawingObject* AsDrawingObject() = 0;
};

class IDrawingObject : public IHostObject
{
public:
    virtual EObjType Type() const = 0;
    virtual const CObjectData& Data() const = 0;
    // Replaces geometry, style and content; the type stays. Throws CVXError on bad geometry.
    virtual void SetData(const CObjectData& data) = 0;
    virtual IDocument* Document() = 0;
    virtual IDrawingObject* Parent() = 0;
    virtual std::vector<IDrawingObject*> Children() = 0;
    // Bounding box in sheet coordinates (views and enclosing macros applied).
    virtual QRectF BoundingBox() const = 0;
    virtual bool Exists() const = 0;
    // Makes an edit of the data visible: the document is marked modified.
    virtual void Update() = 0;
    // Removes the object (and its children) from the document; false when already gone.
    virtual bool Delete() = 0;
};

} // namespace Draxon
