#pragma once

// One side's own objects of the two exchange files of the PDM road ("PLM2VX" carries the
// request, "VX2PLM" the answer) and the exchange steps of each side. Strictly sequential: the
// request is stored, the library command run, the answer read, before the next request.

#include "VX_DataExch_export.h"

#include "libs/dataexch/datafileinmem.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class CExchDataBase;
class CExchDataModel;
class CExchDataProject;

class VX_DATAEXCH_EXPORT CPdmChannel
{
public:
    CPdmChannel();

    // Client: stores the request; this object keeps it mapped until ReleaseRequest. Results as
    // CExchDataManager::SetExchangeData.
    std::int32_t SendRequest(CExchDataBase& request, QString* pError = nullptr);
    // Client: loads the answer and releases this object's view of it. Results as
    // CExchDataManager::GetExchangeData.
    std::int32_t ReadAnswer(CExchDataBase& answer, QString* pError = nullptr);

    // Main library: loads a create, open or get-model request, or an export request. Beyond
    // the results of CExchDataManager::GetExchangeData, -3 refuses a request that names a path
    // this process may not write (CPdmRequestCheck); a refused request leaves the record as it
    // was. The request stays mapped until ReleaseRequest.
    std::int32_t ReadRequest(CExchDataProject& request, QString* pError = nullptr);
    std::int32_t ReadRequest(CExchDataModel& request, QString* pError = nullptr);
    // Main library: stores the answer; it stays readable until the next answer or ReleaseAnswer.
    std::int32_t WriteAnswer(CExchDataBase& answer, QString* pError = nullptr);

    void ReleaseRequest() { m_request.Release(); }
    void ReleaseAnswer() { m_answer.Release(); }

private:
    CDataFileInMem m_request;
    CDataFileInMem m_answer;
};

} // namespace VX_DataExch
