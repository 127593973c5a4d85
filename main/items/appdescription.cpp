#include "main/items/appdescription.h"

#include "libs/db/guidutil.h"
#include "platform/core/vxerror.h"

std::int32_t CAppDescription::LoadFromDB(const QUuid& guid)
{
    if (const std::int32_t nResult = CCommonItemDescription::LoadFromDB(guid); nResult != 0)
        return nResult;
    try {
        const auto pRows = CUGODBSave::Instance().Database().OpenRecordset(
            QStringLiteral("Select ID From APPARATUS Where RECORD_ID = '%1'")
                .arg(VX_DB::CGuidUtil::GuidToStr(guid)));
        if (!pRows)
            return 1;
        if (pRows->GetRecordCount() == 0)
            return 2;
        m_apparatus = VX_DB::CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
        return 0;
    } catch (const CVXError&) {
        return 1;
    }
}
