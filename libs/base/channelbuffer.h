#pragma once

// Bounds-checked packing of requests and replies in the channel's shared block: little-endian,
// no padding, texts as single-byte code-page bytes ended by one NUL, lists as a 4-byte count and
// their records. A write that does not fit, or a read past the block or past a declared count,
// fails and leaves the writer or reader failed, so a call is refused instead of overrunning.

#include "libs/base/ivx.h"

#include <QString>

#include <cstdint>
#include <list>

class VG2BASE_EXPORT CChannelWriter
{
public:
    CChannelWriter(unsigned char* pBlock, std::uint32_t nSize) : m_pBlock(pBlock), m_nSize(nSize) {}

    bool Ok() const { return m_bOk; }
    std::uint32_t Pos() const { return m_nPos; }

    void Bool(bool bValue);
    void UInt(std::uint32_t nValue);
    void Handle(std::uint64_t hValue);
    void String(const QString& sValue);
    void Bytes(const void* pData, std::uint32_t nSize);

    void Record(const IVX::tagModel& model);
    void Record(const IVX::tagDevice& device);
    void Record(const IVX::tagNamedValue& value);
    void Record(const IVX::tagAccessory& accessory);
    void Record(const _MODIF_NUM_LIST& item);
    void Record(const IVX::tagEBox& box);

    template <typename T>
    void List(const std::list<T>& items)
    {
        UInt(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items) {
            if (!m_bOk)
                return;
            Record(item);
        }
    }

private:
    unsigned char* Reserve(std::uint32_t nSize);

    unsigned char* m_pBlock;
    std::uint32_t m_nSize;
    std::uint32_t m_nPos = 0;
    bool m_bOk = true;
};

class VG2BASE_EXPORT CChannelReader
{
public:
    CChannelReader(const unsigned char* pBlock, std::uint32_t nSize)
        : m_pBlock(pBlock), m_nSize(nSize)
    {
    }

    bool Ok() const { return m_bOk; }
    std::uint32_t Pos() const { return m_nPos; }

    bool Bool();
    std::uint32_t UInt();
    std::uint64_t Handle();
    QString String();
    // Copies nSize bytes; false (and the reader failed) when they are not there.
    bool Bytes(void* pBuffer, std::uint32_t nSize);

    void Record(IVX::tagModel& model);
    void Record(IVX::tagDevice& device);
    void Record(IVX::tagNamedValue& value);
    void Record(IVX::tagAccessory& accessory);
    void Record(_MODIF_NUM_LIST& item);
    void Record(IVX::tagEBox& box);

    // Builds the list apart and hands it over only when the whole list was read.
    template <typename T>
    bool List(std::list<T>& items)
    {
        std::list<T> read;
        const std::uint32_t nCount = Count(MinSize(static_cast<const T*>(nullptr)));
        for (std::uint32_t i = 0; i < nCount && m_bOk; ++i)
            Record(read.emplace_back());
        if (!m_bOk)
            return false;
        items = std::move(read);
        return true;
    }

private:
    // Reads a count and fails when that many items of at least nMinSize bytes cannot follow.
    std::uint32_t Count(std::uint32_t nMinSize);
    static std::uint32_t MinSize(const IVX::tagModel*) { return 3 + 8; }
    static std::uint32_t MinSize(const IVX::tagDevice*) { return 4 + 4; }
    static std::uint32_t MinSize(const IVX::tagNamedValue*) { return 4 + 1; }
    static std::uint32_t MinSize(const IVX::tagAccessory*) { return 4; }
    static std::uint32_t MinSize(const _MODIF_NUM_LIST*) { return 1 + 12; }
    static std::uint32_t MinSize(const IVX::tagEBox*) { return 1 + 4; }
    static std::uint32_t MinSize(const QString*) { return 1; }
    void Record(QString& sValue) { sValue = String(); }
    const unsigned char* Take(std::uint32_t nSize);

    const unsigned char* m_pBlock;
    std::uint32_t m_nSize;
    std::uint32_t m_nPos = 0;
    bool m_bOk = true;
};
