#pragma once

// One interactive placement of an apparatus or terminal-strip image on a placement sheet: the
// phantom that follows the cursor, the view that suits the mounting surface under it, the
// highlights of what the phantom overlaps, and the image made at the picked point. The placement
// drivers prepare it and run the host's point input; the host's cursor callback drives it.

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

    // A new image of the source (the insertion mode says which: the apparatus or the strip set
    // before) on the active layout sheet at the point the user picks. nRearSide 1 fastens it by
    // the rear plane; a requested view of 0 follows the surface view under the cursor;
    // nCreationMode non-zero makes a detached image. Null when refused or cancelled; both
    // process-wide settings are -1 afterwards.
    CUGOE7* InsertImage(std::int32_t nRearSide, std::int32_t nRequestedView,
                        std::int32_t nCreationMode, std::int32_t nShowDesignation);
    // A duplicate of the source image, with its view, side, designation flag and description, on
    // the layout sheet at the point the user picks; null when cancelled. Checks and tells nothing.
    CUGOE7* InsertByImage(CGraphSheet* pSheet, CUGOE7* pSource, std::int32_t nCreationMode);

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
    // The surface the source stands on: the outermost apparatus's, or the strip's.
    CESurface* SourceSurface() const;
    // The surface views and the images of the sheet, as the cursor steps test them.
    void CollectSheetObjects();
    // The phantom group, the host's point input with the cursor callback, and the image made at
    // the picked point; null when the user cancelled.
    CUGOE7* RunPlacement();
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
