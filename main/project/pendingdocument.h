#pragma once

// Base of the document kinds whose sheets cannot be stored yet. Such a document holds no sheets:
// it stores its sheet count (0) after the common fields and refuses a stream that holds sheets
// rather than mis-reading them.

#include "main/project/documentbase.h"

class CPendingDocument : public CDocumentBase
{
public:
    CPendingDocument(CDocContainer* pContainer, int nType)
        : CDocumentBase(pContainer, 0, QString()), m_nType(nType)
    {
    }

    int GetType() const override { return m_nType; }
    int GetSheetCount() const override { return 0; }
    CSheetBase* FindSheet(std::uint32_t) const override { return nullptr; }
    CSheetBase* FindSheetByLibraryID(std::uint32_t) const override { return nullptr; }
    CSheetBase* FindSheetByName(const QString&) const override { return nullptr; }
    CSheetBase* AddSheet(const QString&) override { return nullptr; }
    void RemoveSheet(std::uint32_t) override {}
    void Load(CProjectLoadStruct& ls) override;
    void Save(omemstream& out) const override;

private:
    int m_nType;
};
