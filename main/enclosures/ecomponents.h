#pragma once

// The enclosures of a project with their mounting surfaces and what is placed on them.

#include "main/enclosures/ebox.h"
#include "main/entry/streams/omemstream.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Draxon {
class IDocument;
}

class CApparatus;
class CESurfView;
class CProject;
class CSheetBase;
class CTerminal;
class CZonePartition;
class CZPAxis;
struct CERepairRecord;
struct CProjectLoadStruct;

class CEComponents
{
public:
    CEComponents();
    CEComponents(const CEComponents&) = delete;
    CEComponents& operator=(const CEComponents&) = delete;
    virtual ~CEComponents();

    CProject* GetOwner() const noexcept { return m_pProject; }
    void SetOwner(CProject* pProject) noexcept { m_pProject = pProject; }
    // The surface last chosen in the symbol series insertion; 0 none.
    std::int32_t m_nRememberedSurface = 0;

    CEBox* AddBox(const QString& sName, const QString& sPLMDesignation, const QString& sDesignation,
                  const QString& sSpecName, const QString& sFormat);
    void RemoveBox(CEBox* pBox);
    QString GetUniqueBoxName(const QString& sBase) const;
    CEBox* GetBoxByName(const QString& sName) const;
    CEBox* GetBoxByID(std::uint32_t nID) const;
    std::list<CEBox>& GetBoxes() noexcept { return m_boxes; }
    const std::list<CEBox>& GetBoxes() const noexcept { return m_boxes; }

    // The surface with the id in any enclosure, or null.
    CESurface* GetSurfaceByID(std::uint32_t nID) const;
    CESurface* GetSurfaceByNames(const QString& sBox, const QString& sSurface) const;
    std::size_t GetAllSurfaces(std::vector<CESurface*>& surfaces) const;
    // The first surface holding the outermost apparatus of the argument, or null.
    CESurface* FindApparatusSurface(const CApparatus* pApparatus) const;
    CESurface* FindTerminalSurface(const CTerminal* pTerminal) const;
    // Removes the first list entry of the apparatus, nothing else.
    bool RemoveApparatusEverywhere(const CApparatus* pApparatus);
    // Deletes the strips marked for deletion, but the kept one; how many surfaces lost one.
    int DeleteEmptyTerminals(CTerminal* pKeep);

    // Views, zone partitions and axes of all surfaces.
    std::vector<CESurfView*> GetViewsOnSheet(const CSheetBase* pSheet) const;
    void RemoveViewsOfSheet(const CSheetBase* pSheet);
    CESurfView* GetViewByID(std::uint32_t nID) const;
    CZonePartition* GetPartitionByID(std::uint32_t nID) const;
    CZPAxis* GetAxisByID(std::uint32_t nID) const;
    void DeletePartition(Draxon::IDocument* pDocument, std::uint32_t nID, bool bDeleteDrawing);
    void DeleteAxis(Draxon::IDocument* pDocument, std::uint32_t nID, bool bDeleteDrawing);

    // Repair of product items and accessories of projects older than format 297.
    void CheckProductItems();
    void RepairAccessories();
    void WriteRepairLog();

    // False when an enclosure, surface or view fails; the objects read so far stay.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    // Keeps the apparatus-to-surface index in step with the surfaces' lists.
    void IndexApparatus(CApparatus& apparatus, CESurface* pSurface);
    void UnindexApparatus(CApparatus& apparatus, CESurface* pSurface);
    // Whether the surface lists the apparatus, from the index.
    bool IsApparatusListedOn(const CApparatus& apparatus, const CESurface* pSurface) const;
    // Drops every index entry of the surface, which is going.
    void UnindexSurface(const CESurface& surface);
    void IndexSurfaceID(CESurface& surface);
    void UnindexSurfaceID(const CESurface& surface);
    void RebuildApparatusIndex();

private:
    std::list<CEBox> m_boxes;
    std::unique_ptr<CERepairRecord> m_pRepair;
    CProject* m_pProject = nullptr;
    // Whether surface a comes before surface b in the walk over enclosures and surfaces.
    bool ComesBefore(const CESurface* a, const CESurface* b) const;
    void InsertInWalkOrder(std::vector<CESurface*>& surfaces, CESurface* pSurface) const;
    // Removes the boxes from the position on, the surfaces' index entries with them.
    void EraseBoxesFrom(std::list<CEBox>::iterator pos);

    // Apparatus (kind and id) to the surfaces listing it, in the order of the walk.
    std::unordered_map<std::uint64_t, std::vector<CESurface*>> m_apparatusSurfaces;
    // Surface id to the surfaces with it (one, unless a damaged file repeats an id).
    std::unordered_map<std::uint32_t, std::vector<CESurface*>> m_surfacesByID;
};
