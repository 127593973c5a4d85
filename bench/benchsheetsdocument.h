#pragma once

// A document that holds graphic sheets under ids the benchmark chooses, as the multi-sheet
// documents do.

#include "main/project/graphsheet.h"
#include "main/project/pendingdocument.h"

#include <memory>
#include <vector>

class CBenchSheetsDocument : public CPendingDocument
{
public:
    explicit CBenchSheetsDocument(CDocContainer* pContainer) : CPendingDocument(pContainer, 0) {}
    CGraphSheet* Add(std::uint32_t nID, const QString& sName)
    {
        m_sheets.push_back(std::make_unique<CGraphSheet>(GetProject(), nID, sName));
        m_sheets.back()->SetDocument(this);
        return m_sheets.back().get();
    }
    int GetSheetCount() const override { return int(m_sheets.size()); }
    void GetSheets(std::vector<CSheetBase*>& sheets) const override
    {
        for (const auto& p : m_sheets)
            sheets.push_back(p.get());
    }
    CSheetBase* FindSheet(std::uint32_t nID) const override
    {
        for (const auto& p : m_sheets)
            if (p->GetID() == nID)
                return p.get();
        return nullptr;
    }
    const std::vector<std::unique_ptr<CGraphSheet>>& Sheets() const { return m_sheets; }

private:
    std::vector<std::unique_ptr<CGraphSheet>> m_sheets;
};
