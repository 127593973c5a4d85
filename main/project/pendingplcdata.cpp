#include "main/project/pendingplcdata.h"

#include "platform/core/vxerror.h"

bool CPendingPLCData::Serialize(Cvg2Archive& ar)
{
    if (!ar.IsLoading())
        return ar.IsSaving();
    unsigned char byte = 0;
    unsigned int nGot = 0;
    if (!ar.Read(&byte, 1, &nGot))
        return false;
    if (nGot != 0)
        throw CVXError(1, QStringLiteral("Проект содержит данные ПЛК (%1), которые эта версия "
                                         "Voltrix прочитать не может.")
                              .arg(QLatin1String(m_pszName)));
    return true;
}
