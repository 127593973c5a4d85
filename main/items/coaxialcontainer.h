#pragma once

// The project's coaxial-cable marks (identifier kind 36), in creation or load order: made by the
// coaxial-cable command, found by number, removed one by one or with their sheet, saved and
// loaded.

#include "main/entry/streams/omemstream.h"
#include "main/items/coaxial.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

class CProject;
class CSheetBase;
struct CProjectLoadStruct;

class CCoaxialContainer
{
public:
    using Items = std::list<std::unique_ptr<CCoaxial>>;

    CCoaxialContainer() = default;
    CCoaxialContainer(const CCoaxialContainer&) = delete;
    CCoaxialContainer& operator=(const CCoaxialContainer&) = delete;
    virtual ~CCoaxialContainer() = default;

    // Removes every mark of the sheet (the project is removing the sheet's contents).
    virtual void DeleteSheetMarks(const CSheetBase* pSheet);

    // A new mark with a new identifier at the point (rounded), appended and drawn.
    CCoaxial* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point);
    // The first mark with the identifier, or null.
    CCoaxial* FindByNumber(std::uint32_t nID) const;
    // Removes and destroys the first mark with the identifier; false when there is none.
    bool Remove(std::uint32_t nID);

    // The count (32-bit), then each mark's record.
    void Save(omemstream& out) const;
    // Appends the stored marks; one whose sheet is missing is read to its end, reported and
    // dropped. Throws CVXError on a short or damaged section, leaving the marks held before.
    bool Load(CProjectLoadStruct& ls);

    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return FindByNumber(std::uint32_t(nID));
    }
    const Items& GetMarks() const noexcept { return m_items; }
    std::size_t GetCount() const noexcept { return m_items.size(); }
    const char* GetName() const noexcept { return "CCoaxialContainer"; }
    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }

private:
    Items m_items;
    CProject* m_pOwner = nullptr;
};
