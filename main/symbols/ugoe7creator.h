#pragma once

// One interactive placement of an apparatus or terminal-strip image on a placement sheet: the
// phantom that follows the cursor, the view that suits the mounting surface under it, the
// highlights of what the phantom overlaps, and the image made at the picked point. The placement
// driver prepares it and runs the host's point input; the host's cursor callback drives it.

#include "main/nets/geometry/dpoint.h"
#include "main/symgraphics/pointpairrecord.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

class CAppE7Description;
class CApparatus;
class CESurface;
class CESurfView;
class CGraphSheet;
class CObjectParserE7;
class CProject;
class CTerminal;
class CUGOE7;
namespace Draxon {
class IDocument;
}

class CUGOE7Creator
{
public:
    // What a placement is prepared for.
    enum : std::int32_t
    {
        kNoInsertion = -1,
        kApparatusInsertion = 1,
        kStripInsertion = 2,
    };

    explicit CUGOE7Creator(Draxon::IDocument* pDocument);
    CUGOE7Creator(const CUGOE7Creator&) = delete;
    CUGOE7Creator& operator=(const CUGOE7Creator&) = delete;
    // Deletes the phantom group the placement drew in.
    virtual ~CUGOE7Creator();

    // One cursor movement.
    void CursorStep(const CDPoint& point);
    // Creates and draws the image at the picked point; the result holds it.
    void Complete(const CDPoint& point);
    // True when at least one highlight was removed.
    bool ClearHighlights();
    // Gives the generated views that lack one the designation field; view 6, or null.
    static CObjectParserE7* AddMissingDesignations(CAppE7Description* pDescription);
    // The image of a detached placement, handed over to the caller.
    std::unique_ptr<CUGOE7> TakeDetached();

    // Process-wide placement settings shared with the insertion commands.
    static std::int32_t GetInsertionMode();
    static void SetInsertionMode(std::int32_t nMode);
    // 0: over a surface view with no view requested, use view 1; else the surface view's own.
    static std::int32_t GetViewFromSurface();
    static void SetViewFromSurface(std::int32_t nValue);
    // The creator the cursor callback drives; null outside a placement.
    static CUGOE7Creator* GetCurrent();
    static void SetCurrent(CUGOE7Creator* pCreator);

    std::uint32_t m_bDone = 0;
    std::uint32_t m_nRequestedView = 0;
    std::uint32_t m_nMountingSide = 1;
    std::uint32_t m_bShowDesignation = 1;
    CProject* m_pProject = nullptr;
    std::uint32_t m_bDetached = 0;
    CUGOE7* m_pSourceImage = nullptr;
    CUGOE7* m_pResult = nullptr;
    CESurface* m_pSurface = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CApparatus* m_pApparatus = nullptr;
    CTerminal* m_pTerminal = nullptr;
    QUuid m_DescriptionGUID;
    CPointPairRecord m_PhantomRequest;
    // Host group that carries the phantom drawing; made by the driver, 0 without one.
    std::uint32_t m_nPhantom = 0;
    // Whether the host's point input runs, and the text it shows beside the cursor.
    bool m_bInputRunning = false;
    QString m_sInputText;
    CAppE7Description* m_pDescription = nullptr;
    std::vector<CESurfView*> m_SurfaceViews;
    std::vector<CUGOE7*> m_Images;
    std::uint32_t m_nView = 0;
    std::uint32_t m_nPhantomView = 0;
    std::uint32_t m_nHighlight = 0;
    std::int32_t m_nSurfaceView = 0;

private:
    CDPoint ViewAnchor(std::uint32_t nView) const;
    std::uint32_t ChooseView(const CESurfView* pUnder) const;
    // Highlights what the view's outline placed at the point overlaps; whether anything does.
    bool TestOverlaps(const CObjectParserE7& view, const CDPoint& at);
    void RedrawPhantom(const CDPoint& point, bool bOverlap);
    void DrawHighlight(const CDPoint& point);
    void DeleteHighlight();
    // The image of a detached placement, outside the project's container.
    CUGOE7* CreateDetached(const CDPoint& at);

    Draxon::IDocument* m_pDocument;
    std::unique_ptr<CUGOE7> m_pDetached;
};

// The host's cursor callback during a placement: the cursor in whole sheet units.
extern "C" __attribute__((visibility("default"))) void UGOE7_CALLBACKPROCCURSOR(std::int32_t nX,
                                                                                std::int32_t nY);
