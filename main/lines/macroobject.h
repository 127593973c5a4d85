#pragma once

// Base of every model object that stands on a host sheet as one host macro object: its kind and
// id, the host type code of its kind, the placement shared with the host and the transforms
// between its own coordinates and the sheet's.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <cstdint>

class CGraphSheet;
class CSheetBase;
struct CProjectLoadStruct;

namespace Draxon {
class IDocument;
}

class CMacroObject
{
public:
    static constexpr std::int32_t kKindCount = 42;
    // The host type code of a kind index; 0 for a kind without a row.
    static std::int32_t HostTypeOfKind(std::int32_t nKind);

    CMacroObject(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet);
    CMacroObject(const CMacroObject&) = default;
    CMacroObject& operator=(const CMacroObject&) = delete;
    virtual ~CMacroObject() = default;

    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    // Gives the host macro object the library's name, type code, flags and attribute.
    virtual void BindHostObject(std::uint32_t nReference);
    virtual std::uint32_t GetID() const { return m_nID; }
    virtual std::int32_t GetHostFlag1() const { return 1; }
    virtual std::int32_t GetHostFlag2() const { return 1; }
    // Distance from the point to the host object's bounding box, 0 inside.
    virtual double DistanceToPoint(Draxon::IDocument* pDocument, const CDPoint& point);
    // Replaces the host drawing by a fresh one; 0xFFFFFFFF for a suppressed object.
    virtual std::uint32_t Rebuild(Draxon::IDocument* pDocument);
    virtual std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) = 0;
    virtual std::uint32_t GetReference() const;
    virtual void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) = 0;
    virtual void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) = 0;
    virtual void ReleaseLineEnds() {}
    virtual void KeepLineEnds() {}

    void CopyPlacement(const CMacroObject& other);
    void Save(omemstream& out) const;
    // Reads the base record; false when the sheet is missing or the id is 0xFFFFFFFF.
    bool LoadBase(CProjectLoadStruct& ls);
    static CGraphSheet* FindGraphSheet(CProjectLoadStruct& ls, std::uint32_t nSheetID);

    // Reads the host macro object's insertion point and angle.
    void ReadHostPlacement(std::uint32_t nReference);
    void UpdateHostObject(Draxon::IDocument* pDocument, std::uint32_t nReference, bool bBind);
    void DeleteHostObject(Draxon::IDocument* pDocument, std::uint32_t nReference);
    void DeleteFromSheet(Draxon::IDocument* pDocument, bool bDeferred);
    void ClearSubObjects();
    // The host updates every drawing object inside the object's macro object, one by one.
    void UpdateSubObjects() const;
    static void ClearMacroSubObjects(std::uint32_t nReference);
    // A drawing group named "1" inside the macro object; its reference.
    static std::uint32_t AddDrawingGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro);
    std::uint32_t FindSubObjectByAttribute(std::uint32_t nReference, std::int32_t nHostType,
                                           std::int32_t nKey, std::uint32_t nValue) const;

    CDPoint ToSheet(const CDPoint& local) const;
    CDPoint ToLocal(const CDPoint& sheet) const;

    std::int32_t GetKind() const { return m_nKind; }
    std::int32_t GetHostType() const { return m_nHostType; }
    CGraphSheet* GetSheet() const { return m_pSheet; }
    void SetSheet(CGraphSheet* pSheet)
    {
        m_pSheet = pSheet;
        PlaceChanged();
    }
    const CDPoint& GetPoint() const { return m_Point; }
    void SetPoint(const CDPoint& point) { m_Point = point; }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double dAngle) { m_dAngle = dAngle; }
    // A mark the symbol containers set on an object; its meaning belongs to whoever sets it.
    std::int32_t GetTag() const { return m_nTag; }
    void SetTag(std::int32_t nTag) { m_nTag = nTag; }

    CDPoint m_Point;
    double m_dAngle = 0.0;
    CGraphSheet* m_pSheet = nullptr;
    std::int32_t m_nTag = 0;
    std::uint32_t m_lReference = 0;
    bool m_bDrawPending = false;
    bool m_bMoved = false;
    bool m_bNoHost = false;
    bool m_bSuppressed = false;
    bool m_bEditing = false;

protected:
    // Called after the sheet changed, and by the derived objects after their own geometry
    // changed, for the indexes that hold the object.
    virtual void PlaceChanged() {}

    std::int32_t m_nKind;
    std::uint32_t m_nID;
    std::int32_t m_nHostType;
};

// The library's drawing switch: off while lines are built in bulk, so that each is drawn once
// afterwards.
bool IsDrawingOn();
void SetDrawingOn(bool bOn);

// Posts the deferred deletion of a host macro object (id, kind index) to the library's queue;
// it runs once the host is idle and skips an object no sheet holds by then.
void PostDeleteMacro(std::uint32_t nID, std::int32_t nKind);
