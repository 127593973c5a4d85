#pragma once

// The specification of a placement document: a table document whose one sheet is a host
// specification document, tied to the placement document it was made for. The placement
// sheets link their drawings to it and unpack its file while they are open.

#include "main/project/documentbase.h"
#include "main/project/tablesheet.h"

#include <memory>

class CDocumentSP;

class CSheetSP : public CTableSheet
{
public:
    CSheetSP(CDocumentSP* pDocument, std::uint32_t nID, QString sName);
};

class CDocumentSP : public CDocumentBase
{
public:
    static constexpr int kType = 13;

    explicit CDocumentSP(CDocContainer* pContainer, std::uint32_t nID = 0, QString sName = {},
                         std::uint32_t nLayoutDocument = 0);
    ~CDocumentSP() override;

    int GetType() const override { return kType; }
    // The sheet counts once it is made (its id is not 0).
    int GetSheetCount() const override { return IsSheetMade() ? 1 : 0; }
    void GetSheets(std::vector<CSheetBase*>& sheets) const override;
    CSheetBase* FindSheet(std::uint32_t nSheetID) const override;
    CSheetBase* FindSheetByLibraryID(std::uint32_t nLibraryID) const override;
    CSheetBase* FindSheetByName(const QString& sName) const override;
    // The sheet is made by the specification's generator, never added.
    CSheetBase* AddSheet(const QString&) override { return nullptr; }
    void RemoveSheet(std::uint32_t) override {}

    // The document part, the placement document's id, then the sheet.
    void Save(omemstream& out) const override;
    // Throws CVXError on a damaged stream.
    void Load(CProjectLoadStruct& ls) override;

    CSheetSP& GetSheet() const { return *m_pSheet; }
    std::uint32_t GetLayoutDocumentID() const { return m_nLayoutDocument; }

private:
    bool IsSheetMade() const { return m_pSheet->GetID() != 0; }

    std::uint32_t m_nLayoutDocument;
    std::unique_ptr<CSheetSP> m_pSheet;
};
