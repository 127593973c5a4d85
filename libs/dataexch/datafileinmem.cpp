#include "libs/dataexch/datafileinmem.h"

#include "platform/core/littleendian.h"
#include "platform/win/filemapping.h"
#include "platform/win/messagebox.h"

#include <cerrno>
#include <cstring>

namespace VX_DataExch {
namespace {

constexpr std::uint64_t kLengthWord = 4;

// The view asked for is larger than the mapping holds.
void reportMapFailure(const char* pOperation)
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Невозможно отобразить файл на память!\n %1. Ошибка %2.")
            .arg(QLatin1String(pOperation))
            .arg(EINVAL),
        QStringLiteral("VX Error"));
}

} // namespace

CDataFileInMem::CDataFileInMem(QString sName) : m_sName(std::move(sName)) {}

CDataFileInMem::~CDataFileInMem()
{
    Release();
}

std::int32_t CDataFileInMem::Release()
{
    m_pView = nullptr;
    m_pMapping.reset();
    return 0;
}

std::int32_t CDataFileInMem::SetData(const void* pData, std::uint32_t nLength)
{
    Release();
    const std::uint64_t nSize = kLengthWord + nLength;
    m_pMapping = VXWin::CFileMapping::Create(m_sName, nSize);
    if (!m_pMapping) {
        Release();
        return -1;
    }
    // A mapping that another holder created keeps its size; a longer payload does not fit.
    m_pView = m_pMapping->Map(nSize);
    if (!m_pView) {
        reportMapFailure("SetData");
        Release();
        return -2;
    }
    VXBytes::storeLE(nLength, m_pView);
    if (nLength > 0)
        std::memcpy(m_pView + kLengthWord, pData, nLength);
    return 0;
}

std::uint32_t CDataFileInMem::GetData(const unsigned char** ppData)
{
    Release();
    m_pMapping = VXWin::CFileMapping::Open(m_sName);
    if (!m_pMapping) {
        Release();
        return std::uint32_t(-1);
    }
    const unsigned char* pLength = m_pMapping->Map(kLengthWord);
    if (!pLength) {
        Release();
        return std::uint32_t(-2);
    }
    // The length word is the writer's word only: it must fit in the mapping as created.
    const auto nLength = VXBytes::loadLE<std::uint32_t>(pLength);
    m_pView = m_pMapping->Map(kLengthWord + nLength);
    if (!m_pView) {
        reportMapFailure("GetData");
        Release();
        return std::uint32_t(-3);
    }
    *ppData = m_pView + kLengthWord;
    return nLength;
}

} // namespace VX_DataExch
