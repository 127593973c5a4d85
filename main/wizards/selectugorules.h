#pragma once

// What the symbol choice exchanges and decides without widgets: the sixteen rotations with their
// texts, the rotations a symbol allows, and the two settings the choice travels through.

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <vector>

class CUGOE3Description;

struct SSelectUGOValues
{
    // 1 circuit-diagram symbols, 2 connection-diagram symbols.
    int nKind = 1;
    QUuid chosen;
    // Set only by "Условная вставка".
    bool bConditional = false;
    // Rotation index 0 to 15, and the choice to show the dialog again after an insertion.
    std::int32_t nRotation = 0;
    bool bKeepOpen = false;
};

namespace SelectUGO {

inline constexpr int kRotationCount = 16;

// "0°" ... "315°", then the same with " зеркально".
const QStringList& RotationTexts();
// The rows of the rotations the description allows, in table order (all of them without one).
std::vector<std::int32_t> AllowedRotations(const CUGOE3Description* pDescription);
// The row of a rotation text; -1 for a text of no row.
std::int32_t RotationOfText(const QString& sText);

// The rotation index and the keep-open flag from their settings, and back.
void ReadSettings(SSelectUGOValues& values);
void WriteSettings(const SSelectUGOValues& values);

} // namespace SelectUGO
