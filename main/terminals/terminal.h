#pragma once

// A terminal strip (or, with its connector flag, a connector) of the project: so far its id, its
// designation, by which items attached to it are found and shown, and its mounting surface.

#include <QString>

#include <cstdint>

class CESurface;

class CTerminal
{
public:
    CTerminal(std::uint32_t nID, QString strDesignation)
        : m_nID(nID), m_strDesignation(std::move(strDesignation))
    {
    }
    CTerminal(const CTerminal&) = delete;
    CTerminal& operator=(const CTerminal&) = delete;
    virtual ~CTerminal() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    const QString& GetDesignation() const noexcept { return m_strDesignation; }
    void SetDesignation(const QString& str) { m_strDesignation = str; }
    // The mounting surface the strip is installed on, or null.
    CESurface* GetSurface() const noexcept { return m_pSurface; }
    void SetSurface(CESurface* pSurface) noexcept { m_pSurface = pSurface; }

private:
    std::uint32_t m_nID;
    QString m_strDesignation;
    CESurface* m_pSurface = nullptr;
};
