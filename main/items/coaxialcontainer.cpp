#include "main/items/coaxialcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <algorithm>

void CCoaxialContainer::DeleteSheetMarks(const CSheetBase* pSheet)
{
    if (!pSheet)
        return;
    m_items.remove_if([pSheet](const std::unique_ptr<CCoaxial>& pMark) {
        return pMark->GetSheet() && pMark->GetSheet()->IsSameSheet(*pSheet);
    });
}

CCoaxial* CCoaxialContainer::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                    const CDPoint& point)
{
    const std::uint32_t nID = m_pOwner->GetNewID(CCoaxial::kKindIndex);
    CCoaxial* pMark =
        m_items.emplace_back(std::make_unique<CCoaxial>(nID, pSheet, point, this)).get();
    pMark->Draw(pDocument, true);
    return pMark;
}

CCoaxial* CCoaxialContainer::FindByNumber(std::uint32_t nID) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [nID](const auto& pMark) { return pMark->GetID() == nID; });
    return it == m_items.end() ? nullptr : it->get();
}

bool CCoaxialContainer::Remove(std::uint32_t nID)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [nID](const auto& pMark) { return pMark->GetID() == nID; });
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

void CCoaxialContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_items.size()));
    for (const auto& pMark : m_items)
        pMark->Save(out);
}

bool CCoaxialContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // Every record takes at least one byte, so a larger count can only be damage.
    if (in.fail() || nCount > in.remaining())
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    // The marks are read whole before any is appended, so a damaged one leaves nothing behind.
    Items loaded;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        auto pMark = std::make_unique<CCoaxial>(0, nullptr, CDPoint(), this);
        if (pMark->Load(ls))
            loaded.push_back(std::move(pMark));
    }
    m_items.splice(m_items.end(), loaded);
    return true;
}
