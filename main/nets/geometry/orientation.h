#pragma once

// The 16 orientation codes by which symbols are turned and mirrored: codes 0 to 7 turn by
// code x 45 degrees counter-clockwise, codes 8 to 15 mirror (negate x about the centre) first.
// Dialogs offering a choice of orientation list the labels in code order.

#include <QString>

#include <array>
#include <cstdint>
#include <numbers>

struct SOrientation
{
    bool bMirror;
    double dAngle;        // radians
    const char* pszLabel; // UTF-8

    QString Label() const { return QString::fromUtf8(pszLabel); }
};

inline constexpr std::int32_t ORIENTATION_COUNT = 16;

inline constexpr std::array<SOrientation, ORIENTATION_COUNT> g_Orientations = {{
    {false, 0 * std::numbers::pi / 4, "0°"},
    {false, 1 * std::numbers::pi / 4, "45°"},
    {false, 2 * std::numbers::pi / 4, "90°"},
    {false, 3 * std::numbers::pi / 4, "135°"},
    {false, 4 * std::numbers::pi / 4, "180°"},
    {false, 5 * std::numbers::pi / 4, "225°"},
    {false, 6 * std::numbers::pi / 4, "270°"},
    {false, 7 * std::numbers::pi / 4, "315°"},
    {true, 0 * std::numbers::pi / 4, "0° зеркально"},
    {true, 1 * std::numbers::pi / 4, "45° зеркально"},
    {true, 2 * std::numbers::pi / 4, "90° зеркально"},
    {true, 3 * std::numbers::pi / 4, "135° зеркально"},
    {true, 4 * std::numbers::pi / 4, "180° зеркально"},
    {true, 5 * std::numbers::pi / 4, "225° зеркально"},
    {true, 6 * std::numbers::pi / 4, "270° зеркально"},
    {true, 7 * std::numbers::pi / 4, "315° зеркально"},
}};

inline constexpr bool IsValidOrientation(std::int32_t nCode)
{
    return nCode >= 0 && nCode < ORIENTATION_COUNT;
}
