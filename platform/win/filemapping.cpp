#include "platform/win/filemapping.h"

#include <algorithm>

#include "platform/win/sharedobject.h"

namespace VXWin {

using namespace Detail;

CFileMapping::CFileMapping(std::unique_ptr<CSharedObject> pObject) : m_pObject(std::move(pObject))
{
}

CFileMapping::~CFileMapping() = default;

std::unique_ptr<CFileMapping> CFileMapping::Create(const QString& sName, std::uint64_t nSize,
                                                   bool* pbExisted)
{
    auto pObject =
        CSharedObject::Create(sName, EObjectKind::Mapping, nSize, pbExisted, nullptr, nullptr);
    return pObject ? std::unique_ptr<CFileMapping>(new CFileMapping(std::move(pObject))) : nullptr;
}

std::unique_ptr<CFileMapping> CFileMapping::Open(const QString& sName)
{
    auto pObject = CSharedObject::Open(sName, EObjectKind::Mapping);
    return pObject ? std::unique_ptr<CFileMapping>(new CFileMapping(std::move(pObject))) : nullptr;
}

std::uint64_t CFileMapping::Size() const
{
    // Another process of the user could change the header; never trust it past our own mapping.
    return std::min<std::uint64_t>(m_pObject->Header().nDataSize, m_pObject->MappedDataSize());
}

unsigned char* CFileMapping::Map(std::uint64_t nSize) const
{
    return nSize <= Size() ? m_pObject->Data() : nullptr;
}

} // namespace VXWin
