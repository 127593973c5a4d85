#pragma once

// A clamp of a terminal strip, on one net.

#include <QString>

#include <cstdint>

class CTerminal;

class CClamp
{
public:
    CClamp(std::uint32_t nID, const QString& sStripMark, const QString& sName,
           std::uint32_t nPUID = 0)
        : m_nID(nID), m_nPUID(nPUID), m_sStripMark(sStripMark), m_sName(sName)
    {
    }

    std::uint32_t GetID() const noexcept { return m_nID; }
    // The id of the clamp's net, 0 when it is on none.
    std::uint32_t GetPUID() const noexcept { return m_nPUID; }
    void SetPUID(std::uint32_t nID) noexcept { m_nPUID = nID; }
    // The designation of the clamp's terminal strip.
    const QString& GetStripMark() const noexcept { return m_sStripMark; }
    const QString& GetDisplayName() const noexcept { return m_sName; }
    // The terminal strip the clamp belongs to, or null.
    CTerminal* GetTerminal() const noexcept { return m_pTerminal; }
    void SetTerminal(CTerminal* pTerminal) noexcept { m_pTerminal = pTerminal; }

private:
    std::uint32_t m_nID;
    std::uint32_t m_nPUID;
    QString m_sStripMark;
    QString m_sName;
    CTerminal* m_pTerminal = nullptr;
};
