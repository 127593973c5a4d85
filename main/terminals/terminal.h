#pragma once

// A terminal strip (or, with its connector flag, a connector) of the project: its designation with
// five qualifying parts, the values its property pages edit, the functional circuits it serves,
// its catalogue type, its mounting surface and its table layouts. Its clamps live in the
// project's clamp container, which finds them by the strip's id.

#include "main/nets/realconnectionbase.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CAppDescription;
class CDPoint;
class CDocumentBase;
class CPart;
class CRealConnectionAT;
class CRealConnectionTT;
class CSheetBase;
class CUGOTerminal;
class CApparatus;
class CClamp;
class CESurface;
class CProject;
class CPU;
class CTerminalContainer;
class omemstream;
struct CProjectLoadStruct;

class CTerminal
{
public:
    // The project's id kind of strips.
    static constexpr std::int32_t kKind = 30;
    // A clamp count limit this high means the strip takes any number of clamps.
    static constexpr std::int32_t kUnlimitedClamps = 1000000;
    static constexpr int kPartCount = 5;

    // One qualifying part of the designation (device, functional group, location, function,
    // contact).
    struct DesignationPart
    {
        QString m_strPrefix;
        QString m_strValue;
        QString m_strSuffix;
        bool m_bVisible = false;
        QString m_strCaption;

        // Prefix, value and suffix; empty when the value is.
        QString GetText() const;
    };

    // A table layout of the strip (defined with the layouts below).
    struct GraphTerminal;

    CTerminal(CTerminalContainer* pContainer, std::uint32_t nID);
    CTerminal(CTerminalContainer* pContainer, std::uint32_t nID, CESurface* pSurface,
              bool bAutoCreated, const QString& strDesignation);
    CTerminal(const CTerminal&) = delete;
    CTerminal& operator=(const CTerminal&) = delete;
    virtual ~CTerminal();

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }

    // The defaults of a new strip from the project's terminal settings.
    void Init();

    CTerminalContainer* GetContainer() const noexcept { return m_pContainer; }
    void SetContainer(CTerminalContainer* pContainer) noexcept { m_pContainer = pContainer; }
    // The project of the owning container, or null.
    CProject* GetProject() const;
    std::int32_t GetKind() const noexcept { return m_nKind; }

    // Designation texts.
    const QString& GetDesignation() const noexcept { return m_strDesignation; }
    void SetDesignation(const QString& str) { m_strDesignation = str; }
    const DesignationPart& GetPart(int nIndex) const { return m_parts.at(std::size_t(nIndex)); }
    DesignationPart& Part(int nIndex) { return m_parts.at(std::size_t(nIndex)); }
    QString GetFullMark(bool bVisibleOnly) const;
    QString GetViewFullMark(bool bWithFunction) const;
    void UpdateFullMark();
    const QString& GetFullMarkCache() const noexcept { return m_strFullMark; }
    QString GetClampMark(bool bClampMarkDesignation) const;
    bool CmpMark(CTerminal* pTerminal) const;
    int GetDesignationNumber() const;
    QString GetDesignationPrefix() const;

    // Functional circuits.
    bool HasFZ(const QString& sFZ) const;
    void SetFZ(QString sFZ);
    void RemoveFZ(const QString& sFZ);
    QStringList RemoveFZNotIn(const QStringList& keep);
    const QStringList& GetFZList() const noexcept { return m_lstFZ; }

    // Type and surface.
    CAppDescription* GetDescription() const noexcept { return m_pDescription; }
    void SetDescription(CAppDescription* pDescription);
    // The description made for the strip's composed view: taken as it is, without counting its
    // use, and the clamps keep their types, which the view is composed of.
    void SetComposedDescription(CAppDescription* pDescription) noexcept
    {
        m_pDescription = pDescription;
    }
    CESurface* GetSurface() const noexcept { return m_pSurface; }
    void SetSurface(CESurface* pSurface) noexcept { m_pSurface = pSurface; }
    // Whether the end's outermost apparatus, or the strip of the far clamp, stands on this strip's
    // surface.
    bool IsApparatusOnSameSurface(const CRealConnectionBase::CCOA& end) const;
    bool IsStripOnSameSurface(const CRealConnectionBase::CCOT& end) const;

    // Clamp queries; each builds a new list.
    std::vector<CClamp*> GetClampsSorted(bool bSorted) const;
    std::vector<CClamp*> GetClampsOfPU(const CPU* pPU) const;
    std::vector<CClamp*> GetFreeClamps() const;
    std::vector<CClamp*> GetTypedClamps() const;
    std::vector<CClamp*> GetClampsTerminal(const QString& sFZ) const;
    CClamp* FindClampWithRoom(const CPU* pPU, int nCount, int nSideChoice) const;
    int CanInsertClamp(bool bMessage) const;

    // Values of the property pages.
    std::int32_t GetConnections() const noexcept { return m_nConnections; }
    void SetConnections(std::int32_t n) noexcept { m_nConnections = n; }
    std::int32_t GetStartNumber() const noexcept { return m_nStartNumber; }
    void SetStartNumber(std::int32_t n) noexcept { m_nStartNumber = n; }
    const QString& GetStartMark() const noexcept { return m_strStartMark; }
    void SetStartMark(const QString& str) { m_strStartMark = str; }
    std::int32_t GetClampLimit() const noexcept { return m_nClampLimit; }
    void SetClampLimit(std::int32_t n) noexcept { m_nClampLimit = n; }
    bool IsMarkByWire() const noexcept { return m_bMarkByWire; }
    void SetMarkByWire(bool b) noexcept { m_bMarkByWire = b; }
    bool IsMarkByPosition() const noexcept { return m_bMarkByPosition; }
    void SetMarkByPosition(bool b) noexcept { m_bMarkByPosition = b; }
    std::int32_t GetConnectionMode() const noexcept { return m_nConnectionMode; }
    void SetConnectionMode(std::int32_t n) noexcept { m_nConnectionMode = n; }
    const QString& GetJumperName() const noexcept { return m_strJumperName; }
    void SetJumperName(const QString& str) { m_strJumperName = str; }
    const QUuid& GetJumperGUID() const noexcept { return m_JumperGUID; }
    void SetJumperGUID(const QUuid& guid) noexcept { m_JumperGUID = guid; }
    bool IsViewOfClamps() const noexcept { return m_bViewOfClamps; }
    void SetViewOfClamps(bool b) noexcept { m_bViewOfClamps = b; }
    bool IsAutoCreated() const noexcept { return m_bAutoCreated; }
    void SetAutoCreated(bool b) noexcept { m_bAutoCreated = b; }
    bool IsGridReset() const noexcept { return m_bGridReset; }
    void SetGridReset(bool b) noexcept { m_bGridReset = b; }
    const QString& GetClampMarkDesignation() const noexcept { return m_strClampMark; }
    void SetClampMarkDesignation(const QString& str) { m_strClampMark = str; }
    const QString& GetMountingUnit() const noexcept { return m_strMountingUnit; }
    void SetMountingUnit(const QString& str) { m_strMountingUnit = str; }
    const QString& GetDeviceDesignation() const noexcept { return m_strDevice; }
    void SetDeviceDesignation(const QString& str) { m_strDevice = str; }
    const QString& GetFrontText() const noexcept { return m_strFrontText; }
    void SetFrontText(const QString& str) { m_strFrontText = str; }
    const QString& GetBackText() const noexcept { return m_strBackText; }
    void SetBackText(const QString& str) { m_strBackText = str; }
    bool IsTextVisible() const noexcept { return m_bTextVisible; }
    void SetTextVisible(bool b) noexcept { m_bTextVisible = b; }
    const QString& GetNote() const noexcept { return m_strNote; }
    void SetNote(const QString& str) { m_strNote = str; }
    bool IsChangedByDialog() const noexcept { return m_bChangedByDialog; }
    void SetChangedByDialog(bool b) noexcept { m_bChangedByDialog = b; }
    std::int32_t GetMultiTierView() const noexcept { return m_nMultiTierView; }
    void SetMultiTierView(std::int32_t n) noexcept { m_nMultiTierView = n; }
    std::int32_t GetConnector() const noexcept { return m_nConnector; }
    void SetConnector(std::int32_t n) noexcept { m_nConnector = n; }
    std::int32_t GetTierCount() const noexcept { return m_nTierCount; }
    void SetTierCount(std::int32_t n) noexcept { m_nTierCount = n; }
    std::int32_t GetJumperView() const noexcept { return m_nJumperView; }
    void SetJumperView(std::int32_t n) noexcept { m_nJumperView = n; }
    // A table showing a single clamp is titled with the prefix and the clamp's number.
    bool IsSingleClamp() const noexcept { return m_bSingleClamp; }
    void SetSingleClamp(bool b) noexcept { m_bSingleClamp = b; }
    const QString& GetSingleClampPrefix() const noexcept { return m_strSingleClampPrefix; }
    void SetSingleClampPrefix(const QString& str) { m_strSingleClampPrefix = str; }

    // The strip's record in the project's model stream.
    void Save(omemstream& roms) const;
    void Load(CProjectLoadStruct& rpls);

    // The layouts in the strip's record (its layout field): defined with the layouts.
    void SaveGraphTerminals(omemstream& roms) const;
    void LoadGraphTerminals(CProjectLoadStruct& rpls);
    // The table layouts, in creation order.
    const std::vector<std::unique_ptr<GraphTerminal>>& GetGraphTerminals() const noexcept
    {
        return m_lstGraph;
    }

private:
    std::int32_t m_nConnections = 2;
    std::int32_t m_nStartNumber = 1;
    QString m_strStartMark;
    std::int32_t m_nClampLimit = kUnlimitedClamps;
    bool m_bMarkByWire = false;
    bool m_bMarkByPosition = true;
    std::int32_t m_nConnectionMode = 2;
    QString m_strJumperName;
    QUuid m_JumperGUID;
    CTerminalContainer* m_pContainer = nullptr;
    bool m_bViewOfClamps = false;
    std::vector<std::unique_ptr<GraphTerminal>> m_lstGraph;
    CESurface* m_pSurface = nullptr;
    CAppDescription* m_pDescription = nullptr;
    bool m_bAutoCreated = false;
    std::int32_t m_nKind = kKind;
    std::uint32_t m_nID = 0;
    bool m_bGridReset = false;
    QString m_strDesignation;
    QString m_strClampMark;
    QString m_strMountingUnit;
    QString m_strDevice;
    QString m_strFrontText;
    QString m_strBackText;
    bool m_bTextVisible = false;
    QString m_strNote;
    std::int32_t m_nReserved = 0;
    bool m_bChangedByDialog = false;
    std::array<DesignationPart, kPartCount> m_parts;
    QString m_strFullMark;
    std::int32_t m_nMultiTierView = 0;
    std::int32_t m_nConnector = 0;
    std::int32_t m_nTierCount = 1;
    std::int32_t m_nJumperView = 0;
    QStringList m_lstFZ;
    bool m_bSingleClamp = false;
    QString m_strSingleClampPrefix;

    // Table layouts and connection recalculation.
public:
    std::vector<std::unique_ptr<GraphTerminal>>& GraphTerminals() noexcept { return m_lstGraph; }
    // Appends the layout and returns it.
    GraphTerminal* AddGraphTerminal(std::unique_ptr<GraphTerminal> pGraph);

    // Part tables: a new layout from a template, its table on the sheet at the point.
    struct PartTableRequest;
    CUGOTerminal* AddViewPartTable(const GraphTerminal& defaultGraph, CSheetBase* pSheet,
                                   const CDPoint& point, int nMode);
    CUGOTerminal* AddPartTable(const PartTableRequest& request);
    void InsertNumberGraph();
    void DelNumberGraph();
    QString GetDrawBCO(const GraphTerminal* pGraph) const;
    QString GetDrawBCO(const CUGOTerminal* pUGOTerminal) const;
    QString GetBCO_UGOTerminal(std::uint32_t dwID) const;
    bool DeleteAllUGOTerminal();
    void RefreshTablesOnActiveSheet();
    // The view scale of the active sheet changed: its tables of the strip are due for a redraw.
    void RecalcTerminalStripForScale();
    void SetAllTablesModified();
    // The strip's drawn tables on documents of kinds 0 to 3 (filter 0 all, 1 kind 0, 2 kinds 1
    // to 3; any other value none), in table-container order.
    std::vector<CUGOTerminal*> GetUGOTerminals(int nFilter) const;
    // Tells where the strip is drawn (filter bits 1 and 2 its tables by document kind, 4 its
    // layout views); false when it is drawn nowhere.
    bool WarnPlacements(const QString& sHead, int nFilterBits,
                        const std::vector<CUGOTerminal*>& further) const;
    bool HasVisibleColumnsInAllTables() const;
    bool IsShownInDocument(const CDocumentBase* pDocument) const;

    // The connections at the strip's clamps of one node, by side and kind.
    struct ConnectAT
    {
        std::uint32_t m_nID = 0;
        CRealConnectionAT* m_pConnection = nullptr;
        CClamp* m_pClamp = nullptr;
        std::uint8_t m_nSide = 0;
        CPart* m_pPart = nullptr;
        QString m_strApparatusClamp;
        bool SameFarEnd(const ConnectAT& other) const;
    };
    struct ConnectTT
    {
        std::uint32_t m_nID = 0;
        CRealConnectionTT* m_pConnection = nullptr;
        CClamp* m_pClamp = nullptr;
        std::uint8_t m_nSide = 0;
        // Whether the strip's clamp is the connection's first end.
        bool m_bAtEnd1 = true;
        CClamp* m_pFarClamp = nullptr;
        std::uint8_t m_nFarSide = 0;
        bool SameFarEnd(const ConnectTT& other) const;
    };
    struct Connects
    {
        std::vector<ConnectAT> m_lstAT1;
        std::vector<ConnectTT> m_lstTT1;
        std::vector<ConnectAT> m_lstAT0;
        std::vector<ConnectTT> m_lstTT0;
        std::size_t Side1Count() const noexcept { return m_lstAT1.size() + m_lstTT1.size(); }
        std::size_t Side0Count() const noexcept { return m_lstAT0.size() + m_lstTT0.size(); }
    };
    void RedistributeConnections(bool bOnlyWithConnections);
    void ResetConnect(const Connects& rConsOld, Connects& rConsNew) const;
    void FreeDup(Connects& rConsOld);
    // True for side 1.
    bool ChooseConnectionSide(const CClamp* pClamp, bool bFarOnOtherSurface) const;
    void ReCalcClampTerminal();
    void FillNumberGaps(const CClamp& templateClamp);
    QString NextFreeClampName(const CClamp& clamp) const;
    static QString StepTrailingNumber(const QString& sText, bool bUp);
};
