#include "main/items/description/commonitemdescription.h"

CCommonItemDescription::~CCommonItemDescription() = default;

QUuid CCommonItemDescription::GetGUID() const
{
    return m_guid;
}

void CCommonItemDescription::SetGUID(const QUuid& guid)
{
    m_guid = guid;
}
