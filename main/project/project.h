#pragma once

// Root of the electrical model of one project: it owns every model container, the project
// settings and properties, and hands out the identifiers of every kind of model object.

#include "main/compdb/errordescription.h"
#include "main/cyclogram/fcontainer.h"
#include "main/enclosures/ecomponents.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/items/adcontainer.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/appcontainer.h"
#include "main/items/bobushkacontainer.h"
#include "main/items/cablecontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/coaxialcontainer.h"
#include "main/items/fastenercontainer.h"
#include "main/items/fdcontainer.h"
#include "main/items/ldcontainer.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/oidcontainer.h"
#include "main/items/sdcontainer.h"
#include "main/items/sheathcontainer.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoe7container.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pucontainer.h"
#include "main/nets/purefreshstate.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/doccontainer.h"
#include "main/project/projectfile.h"
#include "main/project/projectsettings.h"
#include "main/project/zevcommondatacontainer.h"
#include "main/project/zevmodelcontainer.h"
#include "main/project/zevprojectcontainer.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/plankacontainer.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugocontainer.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Draxon {
class IDocument;
}
class CGraphSheet;

class CProject
{
public:
    // Kinds of identifiers, an index into the counters.
    static constexpr int kIDKinds = 48;
    static constexpr int kSheetKind = 9;
    static constexpr int kCrossRefKind = 13;
    static constexpr std::uint32_t kCrossRefFirstID = 0x4FFFFFFF;
    // The format of the model stream that Save writes.
    static constexpr std::uint32_t kFormatVersion = 313;
    static constexpr std::uint32_t kNewPLCArchiveVersion = 10;
    // Load results.
    static constexpr int kLoadOk = 0;
    static constexpr int kLoadSectionFailed = 2;
    static constexpr int kLoadPLCFailed = 3;

    // Refresh flags: what follows an edit.
    static constexpr std::uint32_t kRefreshLines = 0x1;
    static constexpr std::uint32_t kRefreshDrawLines = 0x2;
    static constexpr std::uint32_t kRefreshPoints = 0x4;
    static constexpr std::uint32_t kRefreshCableMarks = 0x8;
    static constexpr std::uint32_t kRefreshForming = 0x10;
    static constexpr std::uint32_t kRefreshClampSymbols = 0x20;
    static constexpr std::uint32_t kRefreshConnectionSymbols = 0x40;
    static constexpr std::uint32_t kRefreshNotify = 0x80;
    static constexpr std::uint32_t kRefreshDropEmptyStrips = 0x200;
    static constexpr std::uint32_t kRefreshAllLines = 0x400;
    static constexpr std::uint32_t kRefreshNodeTexts = 0x800;

    CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;
    virtual int GetProjectNumber() const { return m_nProjectNumber; }
    virtual void SetProjectNumber(int nNumber) { m_nProjectNumber = nNumber; }
    virtual ~CProject();

    // The next identifier of a kind (0 to 47); 0 never names an object. Throws CVXError for a
    // kind outside the table and when the kind's range is exhausted; the project stays intact.
    std::uint32_t GetNewID(int nKind);
    // True while the sheet counter is below 1000; from then on free sheet ids are reused.
    bool CanIssueSheetID() const;

    // The counters travel with the model stream so that identifiers stay unique across openings.
    std::uint32_t GetIDCounter(int nKind) const;
    void SetIDCounter(int nKind, std::uint32_t nNext);
    // Number of counters that the last stream read or wrote.
    std::int32_t GetCounterCount() const { return m_nCounterCount; }

    // The model stream from the format version on (the project file writes the name in front).
    int Save(omemstream& out);
    // Reads a model stream, positioned at the project name, into this freshly constructed
    // project. Returns kLoadOk, kLoadSectionFailed or kLoadPLCFailed; throws CVXError when the
    // stream is truncated or malformed. Either way the caller discards a project that failed.
    int Load(imemstream& in, bool bShowProgress);

    // Writes the project into its file (bInterim: only into the working copy). A failed write
    // asks the user to retry; false when the user cancelled.
    bool SaveToFile(bool bInterim);
    // Copies the project file to its backup copy (".vx_"), replacing an older one.
    bool CreateBackupCopy() const;
    QString GetBackupCopyPath() const;
    // Makes the target sheet the one open in the host: the current sheet is saved and closed
    // first. False when the switch could not be made.
    bool CloseDocument(CSheetBase* pTarget);

    // Brings the model back into agreement after an edit of the sheet (null: none) in the host
    // document (null: none live): the flags say what to do, the mode (1 to 3) is handed to the
    // forming of net data.
    void Refresh(Draxon::IDocument* pDocument, CGraphSheet* pSheet, int nMode,
                 std::uint32_t nFlags);
    // Sets the connected flags of every node and drops what is no longer connected: its
    // wires, its clamps and, when nothing connects it, the node.
    void RebuildConnectivity();
    // The same for one node.
    void DropPUIfUnused(CPU* pNode);
    // Forming runs on the calling thread: returns at once.
    static void WaitForDataForming(CProject* pProject, int nDelayMs);
    // Redraws the symbols of a graphic sheet of this project (null: the active sheet) after
    // their designations changed; the flag says their marking texts changed too. A circuit
    // sheet also posts its symbols' designations to the host's main window.
    void RedrawSheetSymbols(CSheetBase* pSheet, bool bTextsChanged);
    // The fix-ups after a load: stale line links of connection points, unused points, node
    // texts of lines that are gone.
    void RepairAfterLoad();

    CSheetBase* FindSheet(std::uint32_t nSheetID) const { return m_docs.FindSheet(nSheetID); }
    // The graphic object of a kind (the key) with the identifier, or null. An unknown key is
    // reported to the user.
    CMacroObject* GetMacroObject(std::int32_t nID, std::uint32_t nKey) const;

    const QString& GetName() const { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }
    const QString& GetDesignation() const { return m_sDesignation; }
    void SetDesignation(const QString& s) { m_sDesignation = s; }
    const QString& GetProductName() const { return m_sProductName; }
    void SetProductName(const QString& s) { m_sProductName = s; }
    const QString& GetLeadDeveloper() const { return m_sLeadDeveloper; }
    void SetLeadDeveloper(const QString& s) { m_sLeadDeveloper = s; }
    const QDateTime& GetDevelopmentDate() const { return m_developmentDate; }
    void SetDevelopmentDate(const QDateTime& date) { m_developmentDate = date; }
    const QUuid& GetGUID() const { return m_guid; }
    void SetGUID(const QUuid& guid) { m_guid = guid; }

    std::uint32_t GetLoadedVersion() const { return m_nLoadedVersion; }
    std::uint32_t GetPLCArchiveVersion() const { return m_nPLCArchiveVersion; }
    std::int32_t GetStreamFlavour() const { return m_nStreamFlavour; }
    std::int32_t GetConnectionTableOption() const { return m_nConnectionTableOption; }
    void SetConnectionTableOption(std::int32_t n) { m_nConnectionTableOption = n; }
    std::uint8_t GetLineEditOption() const { return m_nLineEditOption; }
    void SetLineEditOption(std::uint8_t n) { m_nLineEditOption = n; }
    bool IsOpenedFromFile() const { return m_bOpenedFromFile; }
    void SetOpenedFromFile(bool b) { m_bOpenedFromFile = b; }
    bool IsKeptOpen() const { return m_bKeptOpen; }
    void SetKeptOpen(bool b) { m_bKeptOpen = b; }
    bool IsPasteInProgress() const { return m_bPasteInProgress; }
    void SetPasteInProgress(bool b) { m_bPasteInProgress = b; }

    // Renames of functional circuits: the old names here, the new name of each at the same place
    // in NewCircuitNames.
    QStringList& CircuitNames() { return m_circuitNames; }
    QStringList& NewCircuitNames() { return m_newCircuitNames; }

    ProjectSettings& GetSettings() { return m_settings; }
    const ProjectSettings& GetSettings() const { return m_settings; }
    CDocContainer& GetDocuments() { return m_docs; }
    const CDocContainer& GetDocuments() const { return m_docs; }
    CProjectFile& GetProjectFile() { return m_projectFile; }
    const CProjectFile& GetProjectFile() const { return m_projectFile; }
    CPUContainer& GetPUContainer() { return m_PU; }
    CPContainer& GetPContainer() { return m_P; }
    CLContainer& GetLContainer() { return m_L; }
    CLineContainer& GetLineContainers() { return m_LineContainers; }
    CLineEndTracker& GetLineEndTracker() { return m_LineEndTracker; }
    const std::vector<CPointBaseContainer*>& GetPointContainers() const
    {
        return m_PointContainers;
    }
    CRCContainer& GetRCContainer() { return m_RC; }
    CAppContainer& GetAppContainer() { return m_App; }
    CADContainer& GetADContainer() { return m_AD; }
    CAE7DContainer& GetAE7DContainer() { return m_AE7D; }
    CClampContainer& GetClampContainer() { return m_Clamps; }
    const CClampContainer& GetClampContainer() const { return m_Clamps; }
    CCableContainer& GetCableContainer() { return m_Cables; }
    CCDContainer& GetCDContainer() { return m_CD; }
    // The PLC data, which the PLC integration reads and replaces.
    CZEVProjectContainer& GetZEVProject() { return m_ZEVProject; }
    CZEVModelContainer& GetZEVModel() { return m_ZEVModel; }
    CZEVCommonDataContainer& GetZEVCommonData() { return m_ZEVCommonData; }
    CLugContainer& GetLugContainer() { return m_Lugs; }
    CLDContainer& GetLDContainer() { return m_LD; }
    CSheathContainer& GetSheathContainer() { return m_Sheaths; }
    CSDContainer& GetSDContainer() { return m_SD; }
    CFastenerContainer& GetFastenerContainer() { return m_Fasteners; }
    CFDContainer& GetFDContainer() { return m_FD; }
    COIContainer& GetOIContainer() { return m_OI; }
    COIDContainer& GetOIDContainer() { return m_OID; }
    CTerminalContainer& GetTerminalContainer() { return m_Terminals; }
    CUGOClampContainer& GetUGOClampContainer() { return m_UGOClamps; }
    CUGOTerminalContainer& GetUGOTerminalContainer() { return m_UGOTerminals; }
    // Ids of the terminal-strip tables whose connection-point markers are shown.
    std::vector<std::uint32_t>& GetMarkedTables() { return m_lstMarkedTables; }
    CUGOE3Container& GetUGOE3Container() { return m_UGOE3; }
    CUGOE4Container& GetUGOE4Container() { return m_UGOE4; }
    CCrossRefUGOContainer& GetCrossRefContainer() { return m_CrossRef; }
    CPlankaContainer& GetPlankaContainer() { return m_Planka; }
    CBobushkaContainer& GetBobushkaContainer() { return m_Bobushka; }
    CCoaxialContainer& GetCoaxialContainer() { return m_Coaxial; }
    CJumperContainer& GetJumperContainer() { return m_Jumpers; }
    CGCContainer& GetGCContainer() { return m_GC; }
    // The description caches of circuit symbols (kind 5) and connection-diagram symbols (kind 32).
    CUE3DContainer& GetUE3DContainer() { return m_E3Descriptions; }
    CUE3DContainer& GetUE4DContainer() { return m_E4Descriptions; }
    // The circuit-symbol descriptions that the last refresh from the database replaced, and those
    // it kept because their symbols would not fit the new copy.
    std::vector<QUuid>& RefreshedDescriptions() { return m_refreshedDescriptions; }
    std::vector<QUuid>& NotRefreshedDescriptions() { return m_notRefreshedDescriptions; }
    // The same two lists of the connection-diagram symbol descriptions.
    std::vector<QUuid>& UpdatedE4Descriptions() { return m_updatedE4Descriptions; }
    std::vector<QUuid>& RefusedE4Descriptions() { return m_refusedE4Descriptions; }
    // The same two lists of the layout view descriptions.
    std::vector<QUuid>& UpdatedE7Descriptions() { return m_updatedE7Descriptions; }
    std::vector<QUuid>& RefusedE7Descriptions() { return m_refusedE7Descriptions; }

    // The item of a kind code (11 apparatus, 16, 22, 23, 24, 25) with the id, or null.
    CCommonItemBase* GetItem(std::int32_t nKind, std::uint32_t nID);
    // Deletes the item of a kind code with the id and the items attached to it; false when there
    // is no such item.
    bool DeleteItem(std::int32_t nKind, std::uint32_t nID);
    // The items attached to an item, and those attached to them, as kind code and id.
    std::vector<std::pair<std::int32_t, std::uint32_t>>
    CollectDependentItems(const CCommonItemBase& item);
    // Turns the owner ids that loading read into pointers; an owner that is not found stays null.
    void ResolveItemOwners();
    CEComponents& GetEComponents() { return m_EComponents; }
    CUGOE7Container& GetUGOE7Container() { return m_UGOE7; }
    CTraceSurfaceContainer& GetTraceSurfaceContainer() { return m_TraceSurfaces; }
    // What the last load could not resolve and dropped, for the user.
    const QStringList& GetLoadMessages() const { return m_loadMessages; }
    // What the forming of net data met on its way, shown to the user together.
    CErrorDescription& GetErrorDescription() { return m_errors; }
    CPURefreshState& GetPURefreshState() { return m_refreshState; }
    // Ids of the terminal strips that terminal-table editing marked; the host window deletes
    // them when it is told to and empties the list.
    std::vector<std::uint32_t>& TerminalsToDelete() { return m_terminalsToDelete; }
    // Non-zero: drawn strip tables of split strips show the part number after the designation.
    std::int32_t GetTablePartNumbering() const { return m_nTablePartNumbering; }
    void SetTablePartNumbering(std::int32_t n) { m_nTablePartNumbering = n; }

    // Symbols on sheets: the registry of their containers, and the circuit symbols whose clamps
    // are highlighted until the next library command.
    CUGOContainer& GetUGOContainer() { return m_UGOs; }
    std::vector<std::uint32_t>& HighlightedClampSymbols() { return m_highlightedClampSymbols; }
    // Puts out the points of the symbol shown under a line command's cursor on the sheet;
    // non-zero when any were put out.
    int QuenchHotPoints(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CPU* pNet)
    {
        return m_UGOs.ClearHover(pDocument, pSheet, pNet) ? 1 : 0;
    }
    // The first apparatus whose designation's indexed text is the text, letter case ignored;
    // null for an empty text.
    CApparatus* FindApparatusByDesignation(QString sText);
    // The first apparatus (with bIncludeParts also attached ones) whose full designation is the
    // designation without its lower fields, ordinal number and second code.
    CApparatus* FindApparatusByBCO(CBCO designation, bool bIncludeParts);
    // Appends what uses the description: the apparatus' designations, the strips' designations
    // and, per clamp, its strip's designation and its number ("XT1:3").
    void CollectDescriptionUsers(const QUuid& guid, QStringList& users);
    // Brings apparatus, cables, sheaths, lugs and other items up to date with the component
    // database; the report of what changed or could not change, empty when nothing did.
    QString UpdateFromDatabase();

    // The last choice of the catalogue selection made for the project: path and record.
    struct SCatalogueChoice
    {
        QString sPath;
        QUuid record;
    };
    SCatalogueChoice& LastCatalogueChoice() noexcept { return m_lastCatalogueChoice; }
    // The first strip whose full mark is the text, letter case ignored; null for an empty text.
    CTerminal* FindTerminalByMark(QString sText);
    // Removes from the model every object on the sheet, before the sheet goes.
    void RemoveSheetObjects(CGraphSheet* pSheet);

private:
    void InitContainers();
    void InitItemContainers();
    void SavePLCBlock(omemstream& out);
    // Removes the hops that no net holds.
    void RemoveUnheldTraceSurfaces();
    void DropUnconnectedPU(CPU& node);
    int LoadPLCBlock(imemstream& in);

    std::int32_t m_nCounterCount = 0;
    std::array<std::uint32_t, kIDKinds> m_arrIDCounters{};
    std::uint8_t m_nLineEditOption = 0;
    QString m_sDesignation;
    QString m_sProductName;
    QString m_sLeadDeveloper;
    QDateTime m_developmentDate;
    std::uint32_t m_nLoadedVersion = 0;
    std::uint32_t m_nPLCArchiveVersion = kNewPLCArchiveVersion;
    bool m_bOpenedFromFile = false;
    bool m_bKeptOpen = true;
    int m_nProjectNumber;
    QString m_sName;
    std::int32_t m_nStreamFlavour = 3;
    QUuid m_guid;
    SCatalogueChoice m_lastCatalogueChoice;
    std::int32_t m_nConnectionTableOption = 0;
    QStringList m_circuitNames;
    QStringList m_newCircuitNames;
    CErrorDescription m_errors;
    CDocContainer m_docs;
    bool m_bPasteInProgress = false;
    CUE3DContainer m_E3Descriptions;
    CUGOE3Container m_UGOE3;
    CUE3DContainer m_E4Descriptions;
    CUGOE4Container m_UGOE4;
    // View descriptions outlive the apparatus descriptions, which may let go of them on the way.
    CAE7DContainer m_AE7D;
    CADContainer m_AD;
    CAppContainer m_App;
    CPUContainer m_PU;
    CEComponents m_EComponents;
    CUGOE7Container m_UGOE7;
    CPContainer m_P;
    CLContainer m_L;
    // Every walk over all lines and all line ends goes through these registries.
    CLineContainer m_LineContainers;
    std::vector<CPointBaseContainer*> m_PointContainers;
    CLineEndTracker m_LineEndTracker{this};
    CCrossRefUGOContainer m_CrossRef;
    CJumperContainer m_Jumpers;
    CClampContainer m_Clamps;
    CUGOClampContainer m_UGOClamps;
    CCDContainer m_CD;
    CCableContainer m_Cables;
    CLDContainer m_LD;
    CLugContainer m_Lugs;
    CSDContainer m_SD;
    CSheathContainer m_Sheaths;
    CFDContainer m_FD;
    CFastenerContainer m_Fasteners;
    COIDContainer m_OID;
    COIContainer m_OI;
    CTerminalContainer m_Terminals;
    CUGOTerminalContainer m_UGOTerminals;
    std::vector<std::uint32_t> m_lstMarkedTables;
    CRCContainer m_RC;
    CProjectFile m_projectFile;
    ProjectSettings m_settings;
    CFContainer m_Fragments;
    CPURefreshState m_refreshState{this};
    CGCContainer m_GC;
    CBobushkaContainer m_Bobushka;
    CCoaxialContainer m_Coaxial;
    CPlankaContainer m_Planka;
    CZEVCommonDataContainer m_ZEVCommonData;
    CZEVModelContainer m_ZEVModel;
    CZEVProjectContainer m_ZEVProject;
    CTraceSurfaceContainer m_TraceSurfaces;
    QStringList m_loadMessages;
    std::vector<std::uint32_t> m_terminalsToDelete;
    std::int32_t m_nTablePartNumbering = 0;
    CUGOContainer m_UGOs;
    std::vector<std::uint32_t> m_highlightedClampSymbols;
    std::vector<QUuid> m_refreshedDescriptions;
    std::vector<QUuid> m_notRefreshedDescriptions;
    std::vector<QUuid> m_updatedE4Descriptions;
    std::vector<QUuid> m_refusedE4Descriptions;
    std::vector<QUuid> m_updatedE7Descriptions;
    std::vector<QUuid> m_refusedE7Descriptions;
};
