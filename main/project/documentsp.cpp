#include "main/project/documentsp.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/multisheetdocument.h"
#include "main/project/projectloadstruct.h"

CSheetSP::CSheetSP(CDocumentSP* pDocument, std::uint32_t nID, QString sName)
    : CTableSheet(pDocument->GetProject(), nID, std::move(sName))
{
    SetDocument(pDocument);
}

CDocumentSP::CDocumentSP(CDocContainer* pContainer, std::uint32_t nID, QString sName,
                         std::uint32_t nLayoutDocument)
    : CDocumentBase(pContainer, nID, std::move(sName)), m_nLayoutDocument(nLayoutDocument),
      m_pSheet(std::make_unique<CSheetSP>(this, 0, GetName()))
{
}

CDocumentSP::~CDocumentSP() = default;

void CDocumentSP::GetSheets(std::vector<CSheetBase*>& sheets) const
{
    if (IsSheetMade())
        sheets.push_back(m_pSheet.get());
}

CSheetBase* CDocumentSP::FindSheet(std::uint32_t nSheetID) const
{
    return IsSheetMade() && m_pSheet->GetID() == nSheetID ? m_pSheet.get() : nullptr;
}

CSheetBase* CDocumentSP::FindSheetByLibraryID(std::uint32_t nLibraryID) const
{
    return IsSheetMade() && nLibraryID == GetID() ? m_pSheet.get() : nullptr;
}

CSheetBase* CDocumentSP::FindSheetByName(const QString& sName) const
{
    return IsSheetMade() && m_pSheet->GetName() == sName ? m_pSheet.get() : nullptr;
}

void CDocumentSP::Save(omemstream& out) const
{
    CDocumentBase::Save(out);
    WriteValue(out, m_nLayoutDocument);
    m_pSheet->Save(out);
}

void CDocumentSP::Load(CProjectLoadStruct& ls)
{
    CDocumentBase::Load(ls);
    ReadValue(ls.m_stream, m_nLayoutDocument);
    if (ls.m_stream.fail() || !m_pSheet->Load(ls) || ls.m_stream.fail())
        ThrowDamagedSheets(*this);
    GiveOwnFileStem(*m_pSheet);
}
