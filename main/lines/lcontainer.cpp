#include "main/lines/lcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/geometry/geometry.h"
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

bool CLContainer::MergeLines(CLineBase& a, const CLineBase& b)
{
    if (a.GetLineKind() != b.GetLineKind() || a.m_bSuppressed || b.m_bSuppressed || b.m_bEditing ||
        a.GetSheet() != b.GetSheet())
        return false;
    const CDPoint P[4] = {a.GetStart(), a.GetEnd(), b.GetStart(), b.GetEnd()};
    const auto distance = [&P](int i, int j) {
        return std::hypot(P[i].x - P[j].x, P[i].y - P[j].y);
    };
    // The farthest pair of the four ends is the merged line; ties go to the earlier pair.
    constexpr int kPairs[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                  {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}};
    int nOuter = 0;
    for (int k = 1; k < 6; ++k)
        if (distance(kPairs[k][0], kPairs[k][1]) > distance(kPairs[nOuter][0], kPairs[nOuter][1]))
            nOuter = k;
    const int* pair = kPairs[nOuter];
    if (distance(pair[0], pair[1]) > distance(0, 1) + distance(2, 3) + VXGeometry::LINEAR_TOLERANCE)
        return false;
    const CDPoint& first = P[pair[0]];
    const CDPoint& second = P[pair[1]];
    if (P[pair[2]].DistanceToSegment(first, second) >= VXGeometry::LINEAR_TOLERANCE ||
        P[pair[3]].DistanceToSegment(first, second) >= VXGeometry::LINEAR_TOLERANCE)
        return false;
    const auto coincide = [](const CDPoint& p, const CDPoint& q) {
        return std::hypot(p.x - q.x, p.y - q.y) <= VXGeometry::LINEAR_TOLERANCE;
    };
    // a keeps its direction.
    const bool bForward = coincide(P[0], first) || coincide(P[1], second);
    a.SetStart(bForward ? first : second);
    a.SetEnd(bForward ? second : first);
    return true;
}

CMacroObject* CLContainer::FindMacroObject(std::int32_t nID) const
{
    return FindLine(std::uint32_t(nID));
}
