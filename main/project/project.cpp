#include "main/project/project.h"

#include "platform/core/vxerror.h"

namespace {

void checkKind(int nKind)
{
    if (nKind < 0 || nKind >= CProject::kIDKinds)
        throw CVXError(1,
                       QStringLiteral("CProject: неизвестный вид идентификатора %1.").arg(nKind));
}

} // namespace

CProject::CProject()
{
    m_arrIDCounters.fill(1);
    m_arrIDCounters[kCrossRefKind] = kCrossRefFirstID;
}

std::uint32_t CProject::GetNewID(int nKind)
{
    checkKind(nKind);
    std::uint32_t& nCounter = m_arrIDCounters[std::size_t(nKind)];
    // The last value stays unissued: handing it out would wrap the counter onto identifiers in use.
    if (nCounter == 0xFFFFFFFFu)
        throw CVXError(1, QStringLiteral("CProject::GetNewID: исчерпан диапазон идентификаторов.\n"
                                         "Работа будет завершена аварийно.\n"
                                         "Сообщите об этой ошибке разработчику"));
    return nCounter++;
}

std::uint32_t CProject::GetIDCounter(int nKind) const
{
    checkKind(nKind);
    return m_arrIDCounters[std::size_t(nKind)];
}

void CProject::SetIDCounter(int nKind, std::uint32_t nNext)
{
    checkKind(nKind);
    m_arrIDCounters[std::size_t(nKind)] = nNext;
}
