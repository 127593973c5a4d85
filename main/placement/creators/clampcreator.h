#pragma once

// Insertion of a clamp symbol into a line of a circuit sheet: a terminal clamp (types 0 to 2) or
// a connector contact (types 3 to 5). The point is asked with the type's phantom; the symbol is
// made in the line and, when its node has no strip clamp yet, the node gets one on a strip of a
// surface that holds its apparatus, the user asked only where there is a real choice.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Draxon {
class IDocument;
}

class CESurface;
class CGraphSheet;
class CPlacementRequest;
class CPU;
class CProject;
class CUGOClamp;

class CClampCreator
{
public:
    static constexpr std::int32_t kTerminalClamp = 0;
    static constexpr std::int32_t kContact = 1;

    // nKind 0 terminal clamp, 1 contact; nType the symbol type 0 to 5.
    CClampCreator(std::int32_t nKind, std::int32_t nType);
    // For paste: kind and type are set before InsertClamp.
    CClampCreator();
    CClampCreator(const CClampCreator&) = delete;
    CClampCreator& operator=(const CClampCreator&) = delete;
    virtual ~CClampCreator();

    void SetKind(std::int32_t nKind) { m_nKind = nKind; }
    void SetType(std::int32_t nType) { m_nType = nType; }
    std::int32_t GetKind() const { return m_nKind; }
    std::int32_t GetType() const { return m_nType; }

    // True with the point (rounded, snapped) where a clamp may stand; false on cancel. A point
    // that refuses the clamp is said so and asked again.
    bool GetInsertPoint(Draxon::IDocument* pDocument, const QString& sPrompt, CDPoint& point);
    // Makes the symbol at the point and settles its strip; true when the symbol stays.
    bool InsertClamp(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point);
    // The type's figure into the running request's phantom group.
    void DrawPhantom(Draxon::IDocument* pDocument);
    // Contacts: the chevrons turned along the line under the cursor.
    void OnCursorMove(const CDPoint& cursor);

    // The figure of a type relative to the cursor, unturned.
    static std::vector<SPhantomStroke> PhantomShape(std::int32_t nType);
    // The creator whose point request runs; null outside one.
    static CClampCreator* GetRunning();

private:
    // The surfaces holding the root apparatus of the node's symbol clamps, each once; empty
    // when one of those apparatus stands on no surface.
    std::vector<CESurface*> SurfacesOfNode(CProject& project, CPU* pNode) const;
    void RemoveInserted(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CUGOClamp* pSymbol);
    void Refresh(Draxon::IDocument* pDocument, CGraphSheet* pSheet, std::uint32_t nFlags) const;
    // The contact's phantom redrawn turned by the angle (radians).
    void DrawTurned(double dAngle);

    CDPoint m_point;
    bool m_bPointTaken = false;
    std::unique_ptr<CPlacementRequest> m_pRequest;
    Draxon::IDocument* m_pDocument = nullptr;
    std::int32_t m_nKind = kTerminalClamp;
    std::int32_t m_nType = 0;
};

// The cursor callback of contact insertion: the cursor in whole sheet units.
extern "C" __attribute__((visibility("default"))) void CLAMPCALLBACKPROCCURSOR(std::int32_t nX,
                                                                               std::int32_t nY);
