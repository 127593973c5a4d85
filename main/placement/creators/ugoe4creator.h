#pragma once

// The placement of connection-diagram symbols on connection, wiring and general diagrams: a
// chosen symbol at the point the user fixes, with the component chosen for its new apparatus;
// the symbol of one apparatus at a given or requested point; and the symbols of a mounting
// surface's, or a layout sheet's, apparatus arranged as their images stand there, or after a list
// of designations with positions.

#include "main/placement/creators/ugocreatorbase.h"

#include <QStringList>

#include <optional>
#include <vector>

class CApparatus;
class CESurface;
class CSheetE7;
class CUGOE4;
class CUGOE7;

class CUGOE4Creator : public CUGOCreatorBase
{
public:
    // One line of a placement list: an apparatus by its full designation, and where its symbol
    // goes (none when the list gives no position).
    struct SListEntry
    {
        QString sDesignation;
        std::optional<CDPoint> position;
    };

    // The symbol, turned by the default orientation that its phantom shows too.
    CUGOBase* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const QUuid& symbolGUID,
                     bool bConditional, std::int32_t nOrientation) override;
    // A stored symbol of the apparatus at the point (asked for when null), drawn and joined to
    // the sheet's lines; with a template its designation flag and texts are copied. Null when
    // refused, cancelled or the apparatus has no symbol (HasNoSymbol tells). bQuiet keeps the
    // refusal of an apparatus without external connections silent.
    CUGOE4* CreateForApparatus(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                               CApparatus* pApparatus, const CUGOE4* pTemplate,
                               const QUuid& symbolGUID, std::int32_t nOrientation,
                               const QUuid& symbolKey, const CDPoint* pPoint, bool bQuiet);
    // The symbols of the apparatus and the tables of the strips whose front images stand on the
    // surface's views, placed on the active sheet as the images stand, turned by the orientation.
    void ArrangeFromSurface(CESurface& surface, std::int32_t nOrientation);
    // The same for the front images on a layout sheet; nested apparatus get no symbols there.
    void ArrangeFromLayoutSheet(CSheetE7& layoutSheet, std::int32_t nOrientation);
    // The symbol of each listed apparatus at its position turned about the reference point; the
    // designations of entries without a position are appended to unplaced.
    void PlaceFromList(std::int32_t nOrientation, const CDPoint& reference,
                       const std::vector<SListEntry>& entries, QStringList& unplaced);

    // Whether the last CreateForApparatus found no connection-diagram symbol for its apparatus.
    bool HasNoSymbol() const { return m_bNoSymbol; }

private:
    // The arrangement of the images on the active sheet; nested apparatus follow their outer one
    // when bNested.
    void Arrange(const std::vector<CUGOE7*>& images, std::int32_t nOrientation, bool bNested,
                 bool bWarnWithoutConnections);
    // A symbol placed without asking at the position, or null; the apparatus goes to missing
    // when it has no symbol.
    CUGOE4* PlaceAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CApparatus& apparatus,
                    const CDPoint& position, bool bQuiet, QStringList& missing);

    bool m_bNoSymbol = false;
};
