#pragma once

// The description of a cable or wire type: the common record, the outer diameter and the
// content tree with its cores.

#include "main/items/cablecontentgroup.h"
#include "main/items/container/containeddescription.h"

#include <cstdint>
#include <vector>

class CCDContainer;

class CCableDescription : public CContainedDescription<CCDContainer>
{
public:
    // 0 read; the common codes; 12 no cable row or a content read failed; 1 a database error.
    std::int32_t LoadFromDB(const QUuid& guid) override;
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

    std::vector<const CCableCore*> GetCoreList() const;
    std::uint32_t GetCoreCount() const { return std::uint32_t(m_Content.CountCores()); }
    const CCableCore* FindCore(std::int32_t nCoreID) const;
    QString GetCoreColor(std::int32_t nCoreID) const;
    float GetCoreExternalDiameter(std::int32_t nCoreID) const;
    QString GetCoreSectionText(std::int32_t nCoreID) const;
    // Position of the first core with the id, counted from 1; the count of all cores when none.
    QString GetCoreText(std::int32_t nCoreID) const;
    // " 3x1.5 + 2x0.8": cores counted by section in order of first appearance.
    QString GetContentText() const;
    void RefreshCoreTexts();

    // True when equal; a different content sets 0x200.
    bool IsSameAs(const CCableDescription& fresh, std::uint32_t& nChanges) const;
    void UpdateFrom(const CCableDescription& fresh);

    float GetDiameter() const noexcept { return m_fDiameter; }
    CCableContentGroup& GetContent() noexcept { return m_Content; }
    const CCableContentGroup& GetContent() const noexcept { return m_Content; }

    float m_fDiameter = 0.0f;

private:
    CCableContentGroup m_Content;
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/cdcontainer.h"
