#include "libs/base/channelbuffer.h"

#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"

#include <cstring>

unsigned char* CChannelWriter::Reserve(std::uint32_t nSize)
{
    if (!m_bOk || nSize > m_nSize - m_nPos) {
        m_bOk = false;
        return nullptr;
    }
    unsigned char* p = m_pBlock + m_nPos;
    m_nPos += nSize;
    return p;
}

void CChannelWriter::Bool(bool bValue)
{
    if (unsigned char* p = Reserve(1))
        *p = bValue ? 1 : 0;
}

void CChannelWriter::UInt(std::uint32_t nValue)
{
    if (unsigned char* p = Reserve(4))
        VXBytes::storeLE(nValue, p);
}

void CChannelWriter::Handle(std::uint64_t hValue)
{
    if (unsigned char* p = Reserve(8))
        VXBytes::storeLE(hValue, p);
}

void CChannelWriter::String(const QString& sValue)
{
    QByteArray bytes = VXText::toCp1251(sValue);
    // A NUL inside would end the text early on the other side.
    bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    if (unsigned char* p = Reserve(static_cast<std::uint32_t>(bytes.size()) + 1)) {
        std::memcpy(p, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        p[bytes.size()] = 0;
    }
}

void CChannelWriter::Bytes(const void* pData, std::uint32_t nSize)
{
    if (unsigned char* p = Reserve(nSize); p && nSize > 0)
        std::memcpy(p, pData, nSize);
}

void CChannelWriter::Record(const IVX::tagModel& model)
{
    String(model.sName);
    String(model.sText2);
    String(model.sText3);
    UInt(model.nValue1);
    UInt(model.nValue2);
}

void CChannelWriter::Record(const IVX::tagDevice& device)
{
    UInt(device.nValue);
    String(device.sText1);
    String(device.sText2);
    String(device.sText3);
    String(device.sText4);
}

void CChannelWriter::Record(const IVX::tagNamedValue& value)
{
    UInt(value.nNumber);
    String(value.sName);
}

void CChannelWriter::Record(const IVX::tagAccessory& accessory)
{
    String(accessory.sText1);
    String(accessory.sText2);
    String(accessory.sText3);
    String(accessory.sText4);
}

void CChannelWriter::Record(const _MODIF_NUM_LIST& item)
{
    String(item.sName);
    UInt(item.nValue1);
    UInt(item.nValue2);
    UInt(item.nValue3);
}

void CChannelWriter::Record(const IVX::tagEBox& box)
{
    String(box.sName);
    UInt(static_cast<std::uint32_t>(box.entries.size()));
    for (const QString& sEntry : box.entries)
        String(sEntry);
}

const unsigned char* CChannelReader::Take(std::uint32_t nSize)
{
    if (!m_bOk || nSize > m_nSize - m_nPos) {
        m_bOk = false;
        return nullptr;
    }
    const unsigned char* p = m_pBlock + m_nPos;
    m_nPos += nSize;
    return p;
}

bool CChannelReader::Bool()
{
    const unsigned char* p = Take(1);
    return p && *p != 0;
}

std::uint32_t CChannelReader::UInt()
{
    const unsigned char* p = Take(4);
    return p ? VXBytes::loadLE<std::uint32_t>(p) : 0;
}

std::uint64_t CChannelReader::Handle()
{
    const unsigned char* p = Take(8);
    return p ? VXBytes::loadLE<std::uint64_t>(p) : 0;
}

QString CChannelReader::String()
{
    if (!m_bOk)
        return QString();
    const unsigned char* pStart = m_pBlock + m_nPos;
    const void* pEnd = std::memchr(pStart, 0, m_nSize - m_nPos);
    if (!pEnd) {
        m_bOk = false; // no end inside the block
        return QString();
    }
    const auto nLength =
        static_cast<std::uint32_t>(static_cast<const unsigned char*>(pEnd) - pStart);
    m_nPos += nLength + 1;
    return VXText::fromCp1251(
        QByteArrayView(reinterpret_cast<const char*>(pStart), static_cast<qsizetype>(nLength)));
}

bool CChannelReader::Bytes(void* pBuffer, std::uint32_t nSize)
{
    const unsigned char* p = Take(nSize);
    if (p && nSize > 0)
        std::memcpy(pBuffer, p, nSize);
    return p != nullptr;
}

std::uint32_t CChannelReader::Count(std::uint32_t nMinSize)
{
    const std::uint32_t nCount = UInt();
    if (m_bOk && nCount > (m_nSize - m_nPos) / nMinSize)
        m_bOk = false;
    return m_bOk ? nCount : 0;
}

void CChannelReader::Record(IVX::tagModel& model)
{
    model.sName = String();
    model.sText2 = String();
    model.sText3 = String();
    model.nValue1 = UInt();
    model.nValue2 = UInt();
}

void CChannelReader::Record(IVX::tagDevice& device)
{
    device.nValue = UInt();
    device.sText1 = String();
    device.sText2 = String();
    device.sText3 = String();
    device.sText4 = String();
}

void CChannelReader::Record(IVX::tagNamedValue& value)
{
    value.nNumber = UInt();
    value.sName = String();
}

void CChannelReader::Record(IVX::tagAccessory& accessory)
{
    accessory.sText1 = String();
    accessory.sText2 = String();
    accessory.sText3 = String();
    accessory.sText4 = String();
}

void CChannelReader::Record(_MODIF_NUM_LIST& item)
{
    item.sName = String();
    item.nValue1 = UInt();
    item.nValue2 = UInt();
    item.nValue3 = UInt();
}

void CChannelReader::Record(IVX::tagEBox& box)
{
    box.sName = String();
    box.entries.clear();
    List(box.entries);
}
