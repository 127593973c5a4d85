#pragma once

// A potential node: one electrical net of the project with its marking attributes, its
// functional circuit and the ids of its trace-surface hops.

#include "main/lines/punetwork.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CPUContainer;
class CProject;
class omemstream;
struct CProjectLoadStruct;

// The marking attributes whose order the user chooses, by name.
int GetMarkingAttributeCode(const QString& sName);

class CPU
{
public:
    // The six marking values, in their stream order.
    enum EAttribute
    {
        kDevice,
        kFunctionalGroup,
        kConstructive,
        kPhase,
        kMarking,
        kAuxiliary
    };
    static constexpr int kAttributeCount = 6;
    static constexpr int kNameSlots = 7;

    CPU(CPUContainer* pOwner, std::uint32_t nID);
    CPU(const CPU& other) = default;
    // Copies the marking attributes, the circuit, the bus name and the hop list; identity, owner
    // and flags stay.
    CPU& operator=(const CPU& other);
    virtual ~CPU() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    bool IsOther(const CPU& other) const { return GetID() != other.GetID(); }
    std::unique_ptr<CPU> Clone() const;

    CPUContainer* GetOwner() const noexcept { return m_pOwner; }
    CProject* GetProject() const;

    const QString& GetValue(EAttribute a) const { return m_arrValues[a]; }
    void SetValue(EAttribute a, const QString& s) { m_arrValues[a] = s; }
    const QString& GetPrefix(EAttribute a) const { return m_arrPrefixes[a]; }
    void SetPrefix(EAttribute a, const QString& s) { m_arrPrefixes[a] = s; }
    const QString& GetSuffix(EAttribute a) const { return m_arrSuffixes[a]; }
    void SetSuffix(EAttribute a, const QString& s) { m_arrSuffixes[a] = s; }
    std::uint32_t GetShowFlag(EAttribute a) const { return m_arrShow[a]; }
    void SetShowFlag(EAttribute a, std::uint32_t n) { m_arrShow[a] = n; }
    // Slots 1 to 7.
    const QString& GetAttributeName(int nSlot) const { return m_arrNames[nSlot - 1]; }
    void SetAttributeName(int nSlot, const QString& s) { m_arrNames[nSlot - 1] = s; }

    QString GetDevice() const { return m_arrValues[kDevice]; }
    QString GetFunctionalGroup() const { return m_arrValues[kFunctionalGroup]; }
    QString GetConstructiveDesignation() const { return m_arrValues[kConstructive]; }
    QString GetPhaseDesignation() const { return m_arrValues[kPhase]; }
    QString GetAuxiliaryValue() const { return m_arrValues[kAuxiliary]; }
    QString GetMarkingString() const { return m_arrValues[kMarking]; }
    QString GetFunctionalCircuit() const { return m_sFunctionalCircuit; }
    const QString& GetBusName() const { return m_sBusName; }
    void SetBusName(const QString& s) { m_sBusName = s; }

    bool NeedsRefresh() const noexcept { return m_bNeedsRefresh; }
    void SetNeedsRefresh(bool b) noexcept { m_bNeedsRefresh = b; }
    bool AreSymbolsLost() const noexcept { return m_bSymbolsLost; }
    void SetSymbolsLost(bool b) noexcept { m_bSymbolsLost = b; }

    // Clamp-connection records of the node before and after a change.
    std::vector<CPUNetwork>& PrevClampRecords() noexcept { return m_prevClampRecords; }
    std::vector<CPUNetwork>& ClampRecords() noexcept { return m_clampRecords; }
    // Whether this node's records in the two lists differ; records without symbol clamps on
    // either side count as none.
    bool ClampRecordsDiffer(std::vector<CPUNetwork> records1,
                            std::vector<CPUNetwork> records2) const;
    // Working flags of the connectivity rebuild.
    std::array<bool, 2>& LineFlags() noexcept { return m_arrLineFlags; }

    std::vector<std::uint32_t>& TraceSurfaces() noexcept { return m_traceSurfaces; }
    const std::vector<std::uint32_t>& TraceSurfaces() const noexcept { return m_traceSurfaces; }

    void CopyAttributes(const CPU& other);
    void CopyMarkingAttributes(const CPU& other);
    void ClearAttributes();
    bool IsMarkingEmpty() const;
    bool DiffersInMarking(const CPU& other) const;

    QString GetDesignationMarking() const;
    QString GetNetMarking() const;
    QString GetMarking() const;
    QString GetFullMarking() const;

    void SetFunctionalCircuit(const QString& sName);
    void ApplyFunctionalCircuit(const QString& sName);

    void Save(omemstream& out) const;
    // Reads the record after its id (the container reads the id). Data that no longer resolves
    // is dropped and named in the load's messages.
    bool Load(CProjectLoadStruct& ls);
    void WriteAttributes(omemstream& out) const;
    void ReadAttributes(CProjectLoadStruct& ls);

    bool SortsBefore(const CPU& other) const;

private:
    QString GetPart(EAttribute a) const;
    QString GetDesignationParts(bool bHonourFlags) const;
    void ResetShowFlags();
    void ReadValues(CProjectLoadStruct& ls);
    void SkipOldHopRecord(CProjectLoadStruct& ls);

    CPUContainer* m_pOwner;
    std::uint32_t m_nID;
    std::array<QString, kNameSlots> m_arrNames;
    std::array<bool, 2> m_arrLineFlags{};
    bool m_bNeedsRefresh = false;
    bool m_bSymbolsLost = false;
    std::vector<CPUNetwork> m_prevClampRecords;
    std::vector<CPUNetwork> m_clampRecords;
    QString m_sBusName;
    std::vector<std::uint32_t> m_traceSurfaces;
    std::array<QString, kAttributeCount> m_arrValues;
    QString m_sFunctionalCircuit;
    std::array<QString, kAttributeCount> m_arrPrefixes;
    std::array<QString, kAttributeCount> m_arrSuffixes;
    std::array<std::uint32_t, kAttributeCount> m_arrShow{};
};

// Sets the node's symbols-lost flag when one of the records names a symbol the project no
// longer holds.
void RefreshOldPU(CPU* pNode, std::vector<CPUNetwork> records);
