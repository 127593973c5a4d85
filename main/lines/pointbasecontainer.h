#pragma once

// The container of all line ends of a project, in creation and load order; it owns them.

#include "main/lines/lineconnection.h"

#include <QString>

#include <list>
#include <memory>
#include <set>

namespace Draxon {
class IDocument;
}

class CConPoint;
class CLCPUGOSimple;
class CLineBase;
class CProject;
class CCrossRefUGOSpecSymb;

class CPointBaseContainer
{
public:
    using Items = std::list<std::unique_ptr<CLineConnection>>;

    explicit CPointBaseContainer(std::int32_t nIDKind) : m_nIDKind(nIDKind) {}
    CPointBaseContainer(const CPointBaseContainer&) = delete;
    CPointBaseContainer& operator=(const CPointBaseContainer&) = delete;
    virtual ~CPointBaseContainer();

    virtual Items::iterator Erase(Items::iterator it);
    // Loads one line end; a record naming what the project lacks is dropped and reported.
    virtual bool LoadItem(CProjectLoadStruct& ls);
    virtual CLineConnection* CreateConnectionOfType(std::uint32_t nType) = 0;

    void Save(omemstream& out) const;
    // Throws CVXError on a truncated stream or an unknown line-end type.
    bool Load(CProjectLoadStruct& ls);

    const Items& GetItems() const { return m_items; }
    std::size_t GetCount() const { return m_items.size(); }
    CProject* GetOwner() const { return m_pOwner; }
    void SetOwner(CProject* pOwner) { m_pOwner = pOwner; }
    std::int32_t GetIDKind() const { return m_nIDKind; }
    bool IsOldFormat() const { return m_bOldFormat; }
    void SetOldFormat(bool b) { m_bOldFormat = b; }

    // The potential-node symbol with the id among the connection points.
    CLCPUGOSimple* FindPointSymbol(std::uint32_t nID) const;
    CLineConnection* FindConnectionBySymbolId(std::uint32_t nID) const;
    std::vector<CConPoint*> GetPointsOfLine(const CLineBase* pLine) const;
    // The lines of the special symbols of the symbol's kind that are not on its line.
    std::vector<CLineBase*> CollectSameKindLines(const CCrossRefUGOSpecSymb* pSymbol) const;

    // Ids of the junction dots waiting to be drawn; a point deleted meanwhile is not drawn.
    std::set<std::uint32_t>& PendingRedraw() { return m_pendingRedraw; }
    bool RemovePendingRedraw(const CLineConnection* pEnd);
    // Draws the waiting dots of the points still here and empties the table.
    void DrawPendingDots(Draxon::IDocument* pDocument);

protected:
    Items m_items;
    CProject* m_pOwner = nullptr;
    std::int32_t m_nIDKind;
    bool m_bOldFormat = false;
    std::set<std::uint32_t> m_pendingRedraw;
};
