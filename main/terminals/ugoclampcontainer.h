#pragma once

// The project's clamp symbols (identifier kind 18, shared with the clamps): it makes, finds,
// redraws, deletes, saves and loads them.

#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

namespace Draxon {
class IDocument;
}

class CConPoint;
class CGraphSheet;
class CLineBase;
class CMacroObject;
class CPU;
class CProject;
class CSheetBase;
class CUGOClamp;
struct CProjectLoadStruct;

class CUGOClampContainer
{
public:
    using Items = std::list<std::unique_ptr<CUGOClamp>>;

    CUGOClampContainer();
    CUGOClampContainer(const CUGOClampContainer&) = delete;
    CUGOClampContainer& operator=(const CUGOClampContainer&) = delete;
    virtual ~CUGOClampContainer();

    const char* GetName() const noexcept { return "CUGOClampContainer"; }
    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }
    const Items& GetItems() const noexcept { return m_lstUGOClamps; }
    std::size_t GetCount() const noexcept { return m_lstUGOClamps.size(); }

    // A new symbol at the connection point found there (class 0 clamp, 1 contact; kind -1 the
    // document's default), drawn; null, with the user told where the point refuses it.
    CUGOClamp* CreateUGOClamp(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CDPoint point,
                              std::int32_t nClass, std::int32_t nKind, bool bUserPlaced);
    // The symbol joins the connection point at its own point, or is cut into the line there;
    // false when neither stands there.
    bool AttachAtPoint(Draxon::IDocument* pDocument, CUGOClamp* pSymbol);
    // Appends a symbol made elsewhere (an old clamp record); its view follows it.
    CUGOClamp* AddUGOClamp(std::unique_ptr<CUGOClamp> pSymbol);
    // False for an unknown id; a symbol the editor keeps stays.
    bool DeleteUGOClamp(Draxon::IDocument* pDocument, std::uint32_t nID, bool bKeepHostDrawing,
                        bool bDetachPoints, bool bReleaseClamps);
    // Automatic symbols of the sheet whose node has no clamps; the number deleted.
    std::size_t DeleteOrphanUGOClamps(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    // The symbols of a sheet leave the model; the host is not asked.
    void RemoveSheetUGOClamps(const CSheetBase* pSheet);

    CUGOClamp* FindUGOClamp(std::uint32_t nID) const;
    CMacroObject* FindMacroObject(std::int32_t nID) const;
    CUGOClamp* FindUGOClampAt(const CSheetBase* pSheet, const CDPoint& point) const;
    std::vector<CUGOClamp*> GetUGOClampsOfPU(const CPU* pNode) const;
    // Contacts of kinds 4 and 5 stand at the end of the only line through the point.
    bool CanPlaceContact(const CSheetBase* pSheet, const CDPoint& point) const;

    // Symbols of the sheet whose label view changed are rebuilt, those in the set skipped.
    void RedrawOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet,
                       const std::set<std::uint32_t>& skipped);
    // Labels take the document's label style again when the style asks it.
    void ApplyLabelStyle(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    void RefreshSheetTexts(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    // The clamp-parameters command: the one selected symbol of the document is edited in the
    // properties dialog; the user is told when the selection is not one symbol.
    void EditParameters(Draxon::IDocument* pDocument);

    void Save(omemstream& out) const;
    // Throws CVXError on a damaged record; a symbol whose sheet is gone is dropped and reported.
    bool Load(CProjectLoadStruct& ls);

private:
    bool AttachAt(Draxon::IDocument* pDocument, CUGOClamp* pSymbol, CConPoint* pPoint,
                  const std::vector<CLineBase*>& lines);
    std::vector<CUGOClamp*> OnSheet(const CSheetBase* pSheet) const;
    CPU* NodeOf(const CUGOClamp& symbol) const;
    void ReleaseClampsOfNode(CPU* pNode);

    CProject* m_pOwner = nullptr;
    Items m_lstUGOClamps;
    std::uint8_t m_bStoredFlag = 0;
    QString m_strStored1;
    QString m_strStored2;
};
