#pragma once

// The clamp symbol of a terminal (identifier kind 18): a clamp object that one line end sits on.

#include "main/lines/macroobject.h"

class CUGOClamp : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 18;
    // Clamp symbols with a type code above this are no line ends of their own.
    static constexpr std::uint32_t kLastLineEndType = 3;

    CUGOClamp(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& position,
              std::uint32_t nTypeCode)
        : CMacroObject(kKindIndex, nID, pSheet), m_Position(position), m_nTypeCode(nTypeCode)
    {
    }

    const CDPoint& GetPosition() const { return m_Position; }
    void SetPosition(const CDPoint& position) { m_Position = position; }
    std::uint32_t GetTypeCode() const { return m_nTypeCode; }

private:
    CDPoint m_Position;
    std::uint32_t m_nTypeCode;
};
