#include "main/lines/crossrefugobase.h"

#include "main/lines/linebase.h"
#include "platform/core/vxerror.h"

#include <QString>

namespace {

QString kindName(std::int32_t nKind)
{
    switch (nKind) {
    case 1:
        return QStringLiteral("Заземление");
    case 2:
        return QStringLiteral("Соединение с корпусом");
    case 5:
        return QStringLiteral("Маркировка жгута");
    case 6:
        return QStringLiteral("Маркировка кабеля");
    default:
        return QStringLiteral("Обрыв линии связи");
    }
}

} // namespace

const CDPoint* CCrossRefUGOBase::GetAttachPoint() const
{
    if (!m_pLine)
        return &m_AttachPoint;
    return m_nLineEnd ? &m_pLine->GetStart() : &m_pLine->GetEnd();
}

bool CCrossRefUGOBase::IsOnLine(const CLineBase* pLine) const
{
    return m_pLine && pLine && m_pLine->GetID() == pLine->GetID();
}

void CCrossRefUGOBase::Save(omemstream& /*out*/) const
{
    throw CVXError(1, QStringLiteral("Символ «%1» (вид %2) не может быть сохранен этой версией "
                                     "Voltrix.")
                          .arg(kindName(m_nSymbolKind))
                          .arg(m_nSymbolKind));
}

bool CCrossRefUGOBase::Load(CProjectLoadStruct& /*ls*/)
{
    throw CVXError(1, QStringLiteral("Проект содержит символы «%1» (вид %2), которые эта версия "
                                     "Voltrix прочитать не может.")
                          .arg(kindName(m_nSymbolKind))
                          .arg(m_nSymbolKind));
}
