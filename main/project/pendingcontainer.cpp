#include "main/project/pendingcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

void CPendingContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(0));
}

bool CPendingContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    if (ls.m_stream.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток модели обрывается "
                                         "(%1).")
                              .arg(QLatin1String(m_pszName)));
    if (nCount != 0)
        throw CVXError(1, QStringLiteral("Проект содержит объекты (%1: %2), которые эта версия "
                                         "Voltrix прочитать не может.")
                              .arg(QLatin1String(m_pszName))
                              .arg(nCount));
    return true;
}
