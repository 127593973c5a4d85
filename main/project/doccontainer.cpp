#include "main/project/doccontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/documentkinds.h"
#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheetbase.h"
#include "platform/core/vxerror.h"

#include <vector>

namespace {

constexpr int kSheetKind = 9;
constexpr int kDocumentKind = 10;
constexpr std::uint32_t kReusedSheetIDsFrom = 1000;

// The other-sheets and the cyclogram documents came later; older streams did not know their codes.
bool IsKnownInVersion(int nType, std::uint32_t nVersion)
{
    if (nType == VXDocType::kOtherSheets)
        return nVersion >= 148;
    if (nType == VXDocType::kCyclogram)
        return nVersion >= 187;
    return true;
}

[[noreturn]] void throwTruncated()
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток модели обрывается "
                                     "(документы)."));
}

} // namespace

CDocumentBase* CDocContainer::FindDocument(std::uint32_t nID) const
{
    for (const auto& pDoc : m_documents)
        if (pDoc->GetID() == nID)
            return pDoc.get();
    return nullptr;
}

CDocumentBase* CDocContainer::FindDocumentByName(const QString& sName) const
{
    for (const auto& pDoc : m_documents)
        if (pDoc->GetName() == sName)
            return pDoc.get();
    return nullptr;
}

CSheetBase* CDocContainer::FindSheet(std::uint32_t nSheetID) const
{
    for (const auto& pDoc : m_documents)
        if (CSheetBase* pSheet = pDoc->FindSheet(nSheetID))
            return pSheet;
    return nullptr;
}

std::uint32_t CDocContainer::FindFreeSheetID() const
{
    // One walk over the sheets marks the low identifiers in use.
    std::vector<bool> used(kReusedSheetIDsFrom, false);
    std::vector<CSheetBase*> sheets;
    for (const auto& pDoc : m_documents)
        pDoc->GetSheets(sheets);
    for (const CSheetBase* pSheet : sheets)
        if (pSheet->GetID() < kReusedSheetIDsFrom)
            used[pSheet->GetID()] = true;
    for (std::uint32_t nID = 2; nID < kReusedSheetIDsFrom; ++nID)
        if (!used[nID])
            return nID;
    return 0;
}

std::uint32_t CDocContainer::NewDocumentID()
{
    if (!m_pProject->CanIssueSheetID()) {
        if (const std::uint32_t nFree = FindFreeSheetID())
            return nFree;
    }
    return m_pProject->GetNewID(kSheetKind);
}

QString CDocContainer::GetFreeDocumentName(const QString& sName) const
{
    if (!FindDocumentByName(sName))
        return sName;
    for (int n = 1;; ++n) {
        const QString sCandidate = QStringLiteral("%1%2").arg(sName).arg(n);
        if (!FindDocumentByName(sCandidate))
            return sCandidate;
    }
}

CDocumentBase* CDocContainer::CreateDocument(int nType)
{
    switch (nType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 12:
    case 14:
        break;
    default:
        return nullptr;
    }
    std::unique_ptr<CDocumentBase> pDoc = NewDocumentOfType(this, nType);
    // The identifier is drawn last: a refused identifier leaves the list unchanged.
    const QString sName = GetFreeDocumentName(VXDocType::DefaultName(nType));
    pDoc->SetID(m_pProject->GetNewID(kDocumentKind));
    pDoc->SetName(sName);
    m_documents.push_back(std::move(pDoc));
    return m_documents.back().get();
}

CDocumentBase* CDocContainer::AppendDocument(std::unique_ptr<CDocumentBase> pDoc)
{
    pDoc->SetID(m_pProject->GetNewID(kDocumentKind));
    m_documents.push_back(std::move(pDoc));
    return m_documents.back().get();
}

bool CDocContainer::RemoveDocument(std::uint32_t nID)
{
    for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
        if ((*it)->GetID() == nID) {
            (*it)->RemoveAllSheets();
            m_documents.erase(it);
            return true;
        }
    }
    return false;
}

std::uint32_t CDocContainer::CountSheets() const
{
    std::uint32_t nSheets = 0;
    for (const auto& pDoc : m_documents)
        nSheets += std::uint32_t(pDoc->GetSheetCount());
    return nSheets;
}

void CDocContainer::Save(omemstream& out)
{
    m_nPreviousSheetCount = m_nSheetCount;
    m_nSheetCount = CountSheets();
    WriteValue(out, std::uint32_t(m_documents.size()));
    for (const auto& pDoc : m_documents) {
        WriteValue(out, std::int32_t(pDoc->GetType()));
        pDoc->Save(out);
    }
}

void CDocContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // A document record takes far more than four bytes.
    if (in.fail() || nCount > in.remaining() / 4)
        throwTruncated();
    DocumentList loaded;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::int32_t nType = -1;
        ReadValue(in, nType);
        if (in.fail())
            throwTruncated();
        std::unique_ptr<CDocumentBase> pDoc;
        if (IsKnownInVersion(nType, ls.m_nVersion))
            pDoc = NewDocumentOfType(this, nType);
        if (!pDoc)
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: неизвестный тип "
                                             "документа %1.")
                                  .arg(nType));
        pDoc->Load(ls);
        if (in.fail())
            throwTruncated();
        // Wire-layout cards are no longer kept.
        if (nType != VXDocType::kWireLayoutCard)
            loaded.push_back(std::move(pDoc));
    }
    m_documents.splice(m_documents.end(), loaded);
    m_nSheetCount = CountSheets();
    m_nPreviousSheetCount = m_nSheetCount;
}

void CDocContainer::SaveReportData(omemstream& out) const
{
    // Report-form documents carry no sheets yet, so none has a block to store.
    WriteValue(out, std::uint32_t(0));
}

void CDocContainer::LoadReportData(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / 4)
        throwTruncated();
    if (nCount == 0)
        return;
    // Models up to 289 stored no blocks after the ids.
    if (ls.m_nVersion > 289)
        throw CVXError(1, QStringLiteral("Проект содержит данные отчетов, которые эта версия "
                                         "Voltrix прочитать не может."));
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nID = 0;
        ReadValue(in, nID);
    }
    if (in.fail())
        throwTruncated();
}
