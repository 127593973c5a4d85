#include "libs/dataexch/exchdatamanager.h"

#include "libs/dataexch/datafileinmem.h"
#include "libs/dataexch/excharchive.h"
#include "libs/dataexch/exchmemstream.h"

namespace VX_DataExch {
namespace {

bool fail(QString* pError, const QString& sError)
{
    if (pError)
        *pError = sError;
    return false;
}

} // namespace

std::int32_t CExchDataManager::SetExchangeData(CExchDataBase& record, CDataFileInMem& file,
                                               QString* pError)
{
    QByteArray bytes;
    if (!ToBytes(record, bytes, pError))
        return -1;
    const std::int32_t nResult = file.SetData(bytes.constData(), std::uint32_t(bytes.size()));
    if (nResult != 0)
        fail(pError, QStringLiteral("exchange file \"%1\" not stored").arg(file.GetName()));
    return nResult;
}

std::int32_t CExchDataManager::GetExchangeData(CExchDataBase& record, CDataFileInMem& file,
                                               QString* pError)
{
    const unsigned char* pData = nullptr;
    const auto nLength = static_cast<std::int32_t>(file.GetData(&pData));
    if (!pData || nLength < 0) {
        fail(pError, QStringLiteral("exchange file \"%1\" holds no data").arg(file.GetName()));
        return -1;
    }
    const QByteArrayView bytes(reinterpret_cast<const char*>(pData), nLength);
    return FromBytes(record, bytes, pError) ? 0 : -2;
}

bool CExchDataManager::ToBytes(CExchDataBase& record, QByteArray& bytes, QString* pError)
{
    CExchMemStream stream;
    if (!stream.Open(false))
        return fail(pError, QStringLiteral("stream not opened"));
    CExchArchive ar;
    if (!ar.Open(&stream) || !record.Serialize(ar) || !ar.Close())
        return fail(pError, ar.GetError());
    bytes.resize(qsizetype(stream.GetLength()));
    std::uint32_t nRead = 0;
    stream.Open(true);
    stream.Read(bytes.data(), std::uint32_t(bytes.size()), &nRead);
    bytes.truncate(nRead);
    return true;
}

bool CExchDataManager::FromBytes(CExchDataBase& record, QByteArrayView bytes, QString* pError)
{
    if (std::uint64_t(bytes.size()) > UINT32_MAX)
        return fail(pError, QStringLiteral("record too large"));
    CExchMemStream stream;
    stream.Write(bytes.data(), std::uint32_t(bytes.size()));
    stream.Open(true);
    CExchArchive ar;
    if (!ar.Open(&stream) || !record.Serialize(ar))
        return fail(pError, ar.GetError());
    ar.Close();
    return true;
}

} // namespace VX_DataExch
