#pragma once

// A clamp of a terminal strip: its number and name in the strip, its own marking, the node it
// carries, its group and jumper, its clamp type and its record in the model stream. Clamps live
// by value in the project's clamp container, which alone makes and destroys them.

#include "main/nets/realconnectionbase.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CAppDescription;
class CClampContainer;
class CCommonItemDescription;
class CESurface;
class CPU;
class CProject;
class CRCContainer;
class CRealConnectionTT;
class CTerminal;
class CUGOE3;
class omemstream;
struct CProjectLoadStruct;

class CClamp
{
public:
    // The cell texts of the clamp in its strip's table, by column kind 0 to 23.
    using TableRow = std::map<int, QString>;
    static constexpr int kTableKeyCount = 24;
    static constexpr int kIDKind = 18;
    // Side 1 takes the wires drawn left (input), side 0 those drawn right (output).
    static constexpr std::uint8_t kInputSide = 1;
    static constexpr std::uint8_t kOutputSide = 0;

    // A schematic symbol found at one end of a side, with the clamp of its part.
    struct CSideSymbol
    {
        CUGOE3* m_pSymbol = nullptr;
        QUuid m_clamp;
    };

    explicit CClamp(CClampContainer* pContainer, std::uint32_t nID = 0);
    // Every field as it is, except that the copy holds a use of the clamp type of its own and a
    // table row of its own.
    CClamp(const CClamp& other);
    CClamp& operator=(const CClamp&) = delete;
    virtual ~CClamp();

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID);

    void Init();
    // Takes every attribute of the other clamp but its clamp type, including its identifier.
    void Assign(const CClamp& other);
    // Takes kind, group, jumper, clamp type, node, circuit, note and jumper symbol; the clamp is
    // no longer one the user made. Number, name, strip and identifier stay.
    void CopyAttributes(const CClamp& other);

    CClampContainer* GetContainer() const noexcept { return m_pContainer; }
    void SetContainer(CClampContainer* pContainer) noexcept { m_pContainer = pContainer; }
    CProject* GetProject() const;

    bool IsInTransfer() const noexcept { return m_bInTransfer; }
    void SetInTransfer(bool b) noexcept { m_bInTransfer = b; }
    bool IsUserDefined() const noexcept { return m_bUserDefined; }
    void SetUserDefined(bool b) noexcept { m_bUserDefined = b; }
    std::uint8_t GetExtra1() const noexcept { return m_bExtra1; }
    void SetExtra1(std::uint8_t n) noexcept { m_bExtra1 = n; }
    std::int32_t GetExtra2() const noexcept { return m_nExtra2; }
    void SetExtra2(std::int32_t n) noexcept { m_nExtra2 = n; }
    bool IsShowNode() const noexcept { return m_bShowNode; }
    void SetShowNode(bool b) noexcept { m_bShowNode = b; }
    std::int32_t GetKind() const noexcept { return m_nKind; }
    void SetKind(std::int32_t n) noexcept { m_nKind = n; }
    std::int32_t GetWork() const noexcept { return m_nWork; }
    void SetWork(std::int32_t n) noexcept { m_nWork = n; }
    CTerminal* GetTerminal() const noexcept { return m_pTerminal; }
    // Tells the container, which indexes its clamps by strip.
    void SetTerminal(CTerminal* pTerminal);
    std::uint32_t GetGroup() const noexcept { return m_nGroup; }
    // The container files the clamp under its group.
    void SetGroup(std::uint32_t n);
    std::int32_t GetJumperType() const noexcept { return m_nJumperType; }
    CCommonItemDescription* GetJumperDescription() const noexcept { return m_pJumperDescription; }
    // No jumper: type 0 without a description.
    void ClearJumper() noexcept;
    std::int32_t GetExtra3() const noexcept { return m_nExtra3; }
    void SetExtra3(std::int32_t n) noexcept { m_nExtra3 = n; }
    bool IsTraceMark() const noexcept { return m_bTraceMark; }
    void SetTraceMark(bool b) noexcept { m_bTraceMark = b; }
    std::int32_t GetNumber() const noexcept { return m_nNumber; }
    // A stored clamp's container files it under its number and name.
    void SetNumber(std::int32_t n);
    const QString& GetMark() const noexcept { return m_strMark; }
    void SetMark(const QString& s) { m_strMark = s; }
    CAppDescription* GetDescription() const noexcept { return m_pDescription; }
    std::int32_t GetExtra4() const noexcept { return m_nExtra4; }
    void SetExtra4(std::int32_t n) noexcept { m_nExtra4 = n; }
    std::int32_t GetTierBlock() const noexcept { return m_nTierBlock; }
    void SetTierBlock(std::int32_t n) noexcept { m_nTierBlock = n; }
    std::int32_t GetTier() const noexcept { return m_nTier; }
    void SetTier(std::int32_t n) noexcept { m_nTier = n; }
    const QString& GetName() const noexcept { return m_strName; }
    void SetName(const QString& s);
    CPU* GetPU() const noexcept { return m_pPU; }
    // Tells the container, which indexes its clamps by node.
    void SetPU(CPU* pPU);
    const QString& GetCircuit() const noexcept { return m_strCircuit; }
    void SetCircuit(const QString& s) { m_strCircuit = s; }
    const QString& GetNote() const noexcept { return m_strNote; }
    void SetNote(const QString& s) { m_strNote = s; }
    const QString& GetJumperSymbol() const noexcept { return m_strJumperSymbol; }
    void SetJumperSymbol(const QString& s) { m_strJumperSymbol = s; }
    const TableRow* GetTableRow() const noexcept { return m_pTableRow.get(); }

    // Clamp type and jumpers.
    // Takes a use of the new type, then gives the previous one back.
    void SetDescription(CAppDescription* pDescription);
    // Takes a use of the type for a clamp that has none.
    void AttachDescription(CAppDescription* pDescription);
    // The two clamps exchange their types; each still holds one use of the type it shows.
    void SwapDescription(CClamp& other) noexcept;
    void SetCableJumper(CCommonItemDescription* pDescription, bool bForce);
    void SetItemJumper(CCommonItemDescription* pDescription, bool bForce);
    // Reads the description from the database when the project lacks it; a cable first.
    void SetJumperByGUID(const QUuid& guid, bool bForce);
    // The clamp type that the node's functional circuit calls for, when the project holds it.
    void ApplyNodeSettings(CPU* pPU);

    // Texts.
    QString GetDisplayName() const;
    // The strip's clamp-mark designation, or with bFull its drawn designation; with bWithClamp
    // followed by ":" and the display name.
    QString GetStripMark(bool bFull, bool bWithClamp) const;
    QString GetAddressText(std::uint8_t nSide) const;
    QString GetCableNumbersText(std::uint8_t nSide) const;
    QString GetCableTypesText(std::uint8_t nSide) const;
    QString GetHarnessText(std::uint8_t nSide) const;
    QString GetWireTypesText(std::uint8_t nSide) const;
    void CreateTableRow();
    void FillTableRow(const CTerminal* pTerminal, bool bRespectShowNode);
    static QString IntToText(std::int64_t n);

    // Connections at a side.
    void GetSideConnections(std::uint8_t nSide,
                            std::vector<CRealConnectionBase::CCOA>& apparatusEnds,
                            std::vector<CRealConnectionTT*>& ttConnections) const;
    int GetFreeConnectionCount(std::uint8_t nSide, CRCContainer* pRC = nullptr) const;
    void CollectSideEnds(std::uint8_t nSide, std::vector<CRealConnectionTT*>& connections,
                         std::vector<CRealConnectionBase::CCOT>& ends,
                         std::vector<CSideSymbol>& symbols) const;
    int CollectInputSideEnds(std::vector<CRealConnectionTT*>& connections,
                             std::vector<CSideSymbol>& symbols) const;
    int CollectOutputSideEnds(std::vector<CRealConnectionTT*>& connections,
                              std::vector<CSideSymbol>& symbols) const;
    int GetSideCapacity(bool bInput) const;
    CESurface* GetTerminalSurface() const;

    // Numbers and groups.
    void InsertNumber(std::vector<CClamp*>&& clamps, std::int32_t nNumber);
    bool IsInList(std::vector<CClamp*>&& clamps) const;
    int CountSameGroup(std::vector<CClamp*>&& clamps) const;
    void RedistributeIfPaired(bool bFlag);

    // Stream. Records of streams older than 136 embed clamp symbols and are refused.
    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);

private:
    QString NodeMarkingOrMark() const;
    // The end of a wire at this clamp's side at the other clamp.
    const CRealConnectionBase::CCOT& PeerEnd(const CRealConnectionTT& wire,
                                             std::uint8_t nSide) const;
    QString ContactText() const;
    template <class Piece>
    QString JoinSidePieces(std::uint8_t nSide, Piece piece) const;
    void LoadJumper(CProjectLoadStruct& ls, std::int32_t nType);
    // Streams before 136 kept clamps in their strips: the record holds clamp symbols only.
    bool LoadOldRecord(CProjectLoadStruct& ls);
    void GiveBackDescription(CAppDescription* pDescription);

    CClampContainer* m_pContainer = nullptr;
    std::uint32_t m_nID = 0;
    bool m_bInTransfer = false;
    bool m_bUserDefined = false;
    std::uint8_t m_bExtra1 = 0;
    std::int32_t m_nExtra2 = 0;
    bool m_bShowNode = true;
    std::int32_t m_nKind = 0;
    std::int32_t m_nWork = 0;
    CTerminal* m_pTerminal = nullptr;
    std::uint32_t m_nGroup = 0;
    std::int32_t m_nJumperType = 0;
    CCommonItemDescription* m_pJumperDescription = nullptr;
    std::int32_t m_nExtra3 = 0;
    bool m_bTraceMark = false;
    std::int32_t m_nNumber = 0;
    QString m_strMark;
    CAppDescription* m_pDescription = nullptr;
    std::int32_t m_nExtra4 = 0;
    std::int32_t m_nTierBlock = 0;
    std::int32_t m_nTier = 1;
    QString m_strName;
    CPU* m_pPU = nullptr;
    QString m_strCircuit;
    QString m_strNote;
    QString m_strJumperSymbol;
    std::unique_ptr<TableRow> m_pTableRow;
};
