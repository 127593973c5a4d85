#pragma once

// A cable of the project: a cable description, its length, its number and the cores of it that
// wires use.

#include "main/items/cabledescription.h"
#include "main/items/container/commonbundleitem.h"

#include <QString>

#include <cstdint>
#include <vector>

class CCableContainer;

class CCable : public CCommonBundleItem<CCableDescription, CCableContainer>
{
public:
    // A cable of several cores gets the container's next free number.
    CCable(std::uint32_t nID, CCableDescription* pDescription, CCableContainer* pContainer);
    // The copy keeps the number but uses no core.
    CCable(const CCable& other);

    const std::vector<std::int32_t>& GetUsedCores() const noexcept { return m_usedCores; }
    void AddWire(std::int32_t nCoreID) { m_usedCores.push_back(nCoreID); }
    // Takes one use of the core back.
    void RemoveWire(std::int32_t nCoreID);
    bool IsCoreUsed(std::int32_t nCoreID) const;
    std::vector<const CCableCore*> GetFreeCores() const;
    std::int32_t GetFreeCoreCount() const;
    bool HasSeveralCores() const;
    // True when a wire of the cable has both its ends on one mounting surface.
    bool HasWireOnOneSurface() const;

    QString GetNumber() const { return m_strNumber; }
    // A new number redraws the project's lines that carry the cable.
    void SetNumber(const QString& strNumber);

    void LoadRecord(CProjectLoadStruct& ls, QUuid& descriptionGUID);
    void Save(omemstream& out) const;

private:
    void RedrawLines() const;

    std::vector<std::int32_t> m_usedCores;
    QString m_strNumber;
};
