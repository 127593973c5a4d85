#include "main/lines/lcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <cmath>

CLContainer::CLContainer() = default;

CLContainer::~CLContainer() = default;

void CLContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_items.size()));
    for (const auto& pLine : m_items)
        pLine->Save(out);
}

bool CLContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    // Every line record holds at least its kind tag and its base record.
    if (ls.m_stream.fail() || std::uint64_t(nCount) * 8 > ls.m_stream.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число линий связи %1 "
                                         "больше данных.")
                              .arg(nCount));
    for (std::uint32_t i = 0; i < nCount; ++i)
        LoadLine(ls);
    return true;
}

bool CLContainer::LoadLine(CProjectLoadStruct& ls)
{
    std::uint32_t nKind = 0;
    ReadValue(ls.m_stream, nKind);
    if (ls.m_stream.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток линий связи "
                                         "обрывается."));
    if (nKind != std::uint32_t(CLineBase::kSimple))
        throw CVXError(
            1, QStringLiteral("Данные проекта не читаются: вид линии связи %1.").arg(nKind));
    auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, 0, nullptr, CDPoint(),
                                               CDPoint(), this);
    if (!pLine->Load(ls)) {
        ls.m_messages << QStringLiteral("Линия связи %1 ссылается на отсутствующий лист или "
                                        "потенциальный узел и удалена.")
                             .arg(pLine->GetID());
        return false;
    }
    const CDPoint d = pLine->GetEnd() - pLine->GetStart();
    if (std::sqrt(d.x * d.x + d.y * d.y) < CLineBase::EndTolerance(pLine->GetLineKind())) {
        pLine->GetSheet()->RegisterObject(std::int32_t(pLine->GetID()), pLine->GetKind(), 0);
        return true;
    }
    AddLine(std::move(pLine));
    return true;
}

CLineBase* CLContainer::AddLine(std::unique_ptr<CLineBase> pLine)
{
    m_items.push_back(std::move(pLine));
    m_byID.emplace(m_items.back()->GetID(), m_items.back().get());
    return m_items.back().get();
}

void CLContainer::RemoveLine(std::uint32_t nID)
{
    if (m_pOwner)
        m_pOwner->GetPContainer().RemoveLineFromPoints(nID);
    m_byID.erase(nID);
    m_items.remove_if([nID](const auto& p) { return p->GetID() == nID; });
}

CLineBase* CLContainer::FindLine(std::uint32_t nID) const
{
    const auto it = m_byID.find(nID);
    return it == m_byID.end() ? nullptr : it->second;
}

CMacroObject* CLContainer::FindMacroObject(std::int32_t nID) const
{
    return FindLine(std::uint32_t(nID));
}
