#include "main/lines/pluginconnection.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/conpoint.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoe3.h"
#include "platform/core/vxerror.h"

#include <algorithm>

void CPlugInConnection::AddClamp(CUGOBase* pSymbol, std::int32_t nClamp)
{
    m_clamps.push_back({pSymbol, nClamp});
}

const CPlugInConnection::CClampRef* CPlugInConnection::FindClamp(const CUGOBase* pSymbol,
                                                                 std::int32_t nClamp) const
{
    const auto it = std::find_if(m_clamps.begin(), m_clamps.end(), [&](const CClampRef& r) {
        return r.pSymbol == pSymbol && r.nClamp == nClamp;
    });
    return it == m_clamps.end() ? nullptr : &*it;
}

const CPlugInConnection::CClampRef* CPlugInConnection::GetFirstClamp() const
{
    return m_clamps.empty() ? nullptr : &m_clamps.front();
}

const CPlugInConnection::CClampRef* CPlugInConnection::GetLastClamp() const
{
    return m_clamps.empty() ? nullptr : &m_clamps.back();
}

CUGOBase* CPlugInConnection::FindOtherSymbol(std::uint32_t nSymbolID) const
{
    for (const CClampRef& r : m_clamps)
        if (r.pSymbol && r.pSymbol->GetID() != nSymbolID)
            return r.pSymbol;
    return nullptr;
}

double CPlugInConnection::CalcTextAngle() const
{
    // Orientation codes turn by 45 degrees; codes 8 to 15 are the same turns mirrored.
    std::int32_t nSmallest = -1;
    for (const CClampRef& r : m_clamps)
        if (const auto* pSymbol = dynamic_cast<const CUGOE3*>(r.pSymbol)) {
            const std::int32_t nDegrees = (pSymbol->GetOrientation() % 8) * 45;
            if (nSmallest < 0 || nDegrees < nSmallest)
                nSmallest = nDegrees;
        }
    return nSmallest == 90 || nSmallest == 270 ? 0.0 : 90.0;
}

bool CPlugInConnection::Load(CProjectLoadStruct& ls)
{
    constexpr std::uint64_t kEntryBytes = 12;
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount * kEntryBytes > in.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число зажимов втычного "
                                         "соединения %1 больше данных.")
                              .arg(nCount));
    bool bComplete = true;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::uint32_t nSymbol = 0;
        std::int32_t nKindIndex = 0;
        std::int32_t nClamp = 0;
        ReadValue(in, nSymbol);
        ReadValue(in, nKindIndex);
        ReadValue(in, nClamp);
        CUGOBase* pSymbol = CConPoint::FindSymbol(ls.m_pProject, nKindIndex, nSymbol);
        bComplete = bComplete && pSymbol;
        if (bComplete)
            AddClamp(pSymbol, nClamp);
    }
    return bComplete && !in.fail();
}

void CPlugInConnection::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_clamps.size()));
    for (const CClampRef& r : m_clamps) {
        WriteValue(out, r.pSymbol ? r.pSymbol->GetID() : std::uint32_t(0));
        WriteValue(out, r.pSymbol ? r.pSymbol->GetKind() : std::int32_t(0));
        WriteValue(out, r.nClamp);
    }
}
