#pragma once

// The project's terminal strips and connectors (identifier kind 30), in the order of creation and
// of the file, with an index by id beside the list. It creates strips with a free designation and
// the project's table defaults, finds them, deletes them with their tables, keeps their functional
// circuits and tables up to date and moves clamps between them. The pending base gives only the
// name and the owner link that the project sets with its other containers.

#include "main/project/pendingcontainer.h"
#include "main/terminals/terminal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CEBox;
class CGraphSheet;
class CSheetBase;

namespace Draxon {
class IDocument;
}

class CTerminalContainer : public CPendingContainer
{
public:
    // The object kind of terminal-strip tables, read from a selected host object's attribute.
    static constexpr std::uint32_t kTableKind = 26;

    explicit CTerminalContainer(std::uint32_t nTableKind = kTableKind)
        : CPendingContainer("CTerminalContainer"), m_nTableKind(nTableKind)
    {
    }

    std::uint32_t GetTableKind() const noexcept { return m_nTableKind; }

    // Takes the strip over; a strip with the id of a held one replaces it.
    CTerminal* Add(std::unique_ptr<CTerminal> pTerminal);
    std::size_t GetCount() const noexcept { return m_terminals.size(); }
    const std::vector<std::unique_ptr<CTerminal>>& GetTerminals() const noexcept
    {
        return m_terminals;
    }

    // Creation. A surface without strips gets none: null, and nothing is shown.
    // A new strip with the project's circuits (and the blank one) and its two table layouts.
    CTerminal* CreateTerminal(CESurface* pSurface, const QString& sDesignation, bool bAutoCreated);
    // The first automatically made strip of the surface, else a new bare strip.
    CTerminal* NeedInsertTerminal(CESurface* pSurface, bool bCreate);
    // "XT" (or "X" for a connector) with the least number from 1 that no strip's full designation
    // has.
    QString SelectNewBCOTerminal(bool bConnector) const;
    static QString GetBCOStart(bool bConnector);
    bool AlreadyExist(const QString& sBCO) const;
    CTerminal* AlreadyCreateTerminal(const CESurface* pSurface, bool bHowCreate) const;
    // The pattern ("XT%d") with the first number from nStart that names no strip and no apparatus,
    // past nSkip such free numbers; empty when the numbers run out.
    QString GetFreeBCO(const QString& sFormat, int nSkip, int nStart) const;

    // Finders; lists are new lists in container order.
    CTerminal* GetTerminalByID(std::uint32_t nID) const;
    CTerminal* FindTerminalByID(std::uint32_t nID) const { return GetTerminalByID(nID); }
    CTerminal* FindTerminalByTableID(std::uint32_t nTableID) const;
    std::vector<CTerminal*> GetAllTerminal(const CTerminal* pExcept = nullptr) const;
    // The strips installed on the surface, in id order.
    std::vector<CTerminal*> GetTerminalOnSurface(const CESurface* pSurface) const;
    std::vector<CTerminal*> GetTerminalsNoIncludeSurface(const CESurface* pSurface) const;
    std::vector<CTerminal*> GetTerminalsOnSurfaceByFZ(const CESurface* pSurface,
                                                      const QString& sFZ, bool bConnector,
                                                      const CTerminal* pExcept) const;
    std::vector<CTerminal*> GetTerminalsOfBox(const CEBox* pBox, const QString& sFZ) const;
    CTerminal* FindTerminalOfBox(const CEBox* pBox, const QString& sFZ) const;
    // The first strip of the surface serving the node's circuit that can take one more node.
    CTerminal* FindTerminalForPU(const CESurface* pSurface, const CPU* pNode) const;
    std::vector<CTerminal*> GetEmptyAutoTerminalsOnSurface(const CESurface* pSurface) const;

    // Deletion; false when no strip has the id.
    // Deletes the strip's clamps, then the strip with its tables and images.
    bool DeleteTerminal(std::uint32_t nID);
    bool DeleteTerminalFromList(std::uint32_t nID);
    bool DeleteTerminals(const std::vector<CTerminal*>& terminals);
    // Deletes the listed strips that have no clamps and were made automatically.
    void DeleteTerminalFreeProg(std::vector<CTerminal*> terminals);
    // Deletes the strip's tables and images; false while a table of it stands on a sheet.
    bool ReleaseTerminal(CTerminal* pTerminal);
    // Moves the strips that must stay (the kept one, those still drawn) to the project's list of
    // kept strips.
    void KeepReferencedTerminals(std::vector<CTerminal*>& terminals, const CTerminal* pKeep);
    bool DeleteUGOTerminal(std::uint32_t nTableID, bool bDelGraph);
    bool RemoveTableID(std::uint32_t nTableID);

    // Functional circuits.
    void RefreshFZ();
    void AddFZToStripsOfPU(const CPU* pNode, const QString& sFZ);
    void RebuildFZFromClamps(std::uint32_t nVersion);

    // Older projects.
    void ResetClampNumbering();
    void LimitCapacityToClampCount(std::uint32_t nVersion);

    // Clamps.
    void RenumberClamps();
    // Trims the strip to its capacity; false when a clamp could be taken by no other strip (the
    // user is told and the strip keeps it).
    bool ReduceClampsToCapacity(CTerminal* pTerminal);
    // Moves the clamps onto the target; how many were moved. Stopping early tells the user.
    std::size_t MoveClamps(std::vector<CClamp*> clamps, CTerminal* pTarget);

    // Tables.
    void RefreshUGOTerminal(Draxon::IDocument* pDocument = nullptr,
                            CGraphSheet* pSheet = nullptr);
    void RefreshUGOTerminalsOfPU(const CPU* pNode);
    void RefreshUGOTerminalTextStyles(Draxon::IDocument* pDocument, CGraphSheet* pSheet);
    // Opens the properties of the strip whose table is selected in the active host document.
    void EditUGOTerminal();

    // The count, then every strip's record.
    void Save(omemstream& out) const;
    // Throws CVXError when the stream is damaged.
    bool Load(CProjectLoadStruct& ls);

private:
    // Unlinks and destroys the strip.
    void Erase(CTerminal* pTerminal);

    std::uint32_t m_nTableKind;
    std::vector<std::unique_ptr<CTerminal>> m_terminals;
    std::unordered_map<std::uint32_t, CTerminal*> m_byID;
};
