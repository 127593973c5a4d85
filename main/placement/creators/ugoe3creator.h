#pragma once

// The placement of circuit-diagram symbols: a chosen symbol at the point the user fixes, with its
// designation from the sheet's document settings and the apparatus properties opened on it; and
// one more symbol like a placed one, or of a part of an apparatus, for the properties dialog.

#include "main/placement/creators/ugocreatorbase.h"

class CApparatus;
class CBCO;
class CUGOE3;
class CUGOInAppDescription;

class CUGOE3Creator : public CUGOCreatorBase
{
public:
    CUGOBase* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const QUuid& symbolGUID,
                     bool bConditional, std::int32_t nReserved) override;
    // A symbol of the template's description with the designation and the template's texts.
    virtual CUGOE3* CreateFromSymbol(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                     const CBCO& designation, const CUGOE3& templateSymbol);
    // A symbol of the part's image bound to the apparatus; with a template its texts are
    // copied, without one they come from the apparatus.
    virtual CUGOE3* CreateForApparatusPart(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                           CUGOInAppDescription& part, CApparatus* pApparatus,
                                           const CBCO& designation, const CUGOE3* pTemplate);

private:
    // The default orientation when the description allows it, else the first one it allows.
    static std::int32_t AllowedOrientation(const CUGOE3Description& description);
    // A new symbol of the description at the point the user fixes, turned as the description
    // allows; null when the user cancelled.
    static CUGOE3* PlaceAllowed(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                CUGOE3Description& description);
    // A new symbol of the project at the point, with the orientation and the description.
    static CUGOE3* NewSymbol(CGraphSheet* pSheet, const CDPoint& point, std::int32_t nOrientation,
                             CUGOE3Description* pDescription);
    // The designation of a new symbol: the document's fields, prefixes and suffixes, a free
    // position code when it has none, and the project's two display flags.
    static void GiveDesignation(CUGOE3& symbol, CGraphSheet& sheet);
};
