#include "libs/dataexch/pdmchannel.h"

#include "libs/dataexch/exchdatamanager.h"
#include "libs/dataexch/exchdatamodel.h"
#include "libs/dataexch/pdmexchange.h"
#include "libs/dataexch/pdmrequestcheck.h"

namespace VX_DataExch {
namespace {

constexpr std::int32_t kPathRefused = -3;

template <class Record, class Check>
std::int32_t readChecked(CDataFileInMem& file, Record& request, QString* pError, Check check)
{
    Record loaded;
    const std::int32_t nResult = CExchDataManager::GetExchangeData(loaded, file, pError);
    if (nResult != 0)
        return nResult;
    if (!check(loaded, pError))
        return kPathRefused;
    request = std::move(loaded);
    return 0;
}

} // namespace

CPdmChannel::CPdmChannel()
    : m_request(QLatin1String(kPdmRequestFile)), m_answer(QLatin1String(kPdmAnswerFile))
{
}

std::int32_t CPdmChannel::SendRequest(CExchDataBase& request, QString* pError)
{
    return CExchDataManager::SetExchangeData(request, m_request, pError);
}

std::int32_t CPdmChannel::ReadAnswer(CExchDataBase& answer, QString* pError)
{
    const std::int32_t nResult = CExchDataManager::GetExchangeData(answer, m_answer, pError);
    m_answer.Release();
    return nResult;
}

std::int32_t CPdmChannel::ReadRequest(CExchDataProject& request, QString* pError)
{
    return readChecked(m_request, request, pError, [](const CExchDataProject& r, QString* p) {
        return CPdmRequestCheck::CheckProject(r, p);
    });
}

std::int32_t CPdmChannel::ReadRequest(CExchDataModel& request, QString* pError)
{
    return readChecked(m_request, request, pError, [](const CExchDataModel& r, QString* p) {
        return CPdmRequestCheck::CheckExport(r, p);
    });
}

std::int32_t CPdmChannel::WriteAnswer(CExchDataBase& answer, QString* pError)
{
    return CExchDataManager::SetExchangeData(answer, m_answer, pError);
}

} // namespace VX_DataExch
