#include "libs/dataexch/exchdatamanager.h"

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
