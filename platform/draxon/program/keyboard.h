#pragma once

// Keys as the libraries see them: a key press or release of the window (or of a script's `key`
// step) becomes the key messages posted to the main window, where the libraries' message hooks
// and subclasses meet them. Modifiers arrive as key messages of their own before the key, so
// that a library asking whether Ctrl is down gets the answer the user meant.

#include <QKeyCombination>

#include <cstdint>
#include <set>

namespace Draxon {

class CHostWindows;

// Virtual-key codes that the host itself answers.
inline constexpr std::uint32_t kVkShift = 0x10;
inline constexpr std::uint32_t kVkControl = 0x11;
inline constexpr std::uint32_t kVkMenu = 0x12; // Alt
inline constexpr std::uint32_t kVkHome = 0x24;
inline constexpr std::uint32_t kVkDelete = 0x2E;
inline constexpr std::uint32_t kVkMultiply = 0x6A;
inline constexpr std::uint32_t kVkAdd = 0x6B;
inline constexpr std::uint32_t kVkSubtract = 0x6D;
inline constexpr std::uint32_t kVkOemPlus = 0xBB;
inline constexpr std::uint32_t kVkOemMinus = 0xBD;

// The virtual-key code of a Qt key; 0 for a key without one.
std::uint32_t VirtualKey(int nQtKey, Qt::KeyboardModifiers modifiers = {});

class CKeyboard
{
public:
    explicit CKeyboard(CHostWindows& windows) : m_windows(windows) {}

    // A key went down or up with these modifiers held; false when the key has no code.
    bool Press(int nQtKey, Qt::KeyboardModifiers modifiers);
    bool Release(int nQtKey, Qt::KeyboardModifiers modifiers);
    // A whole key stroke: modifiers down, the key down and up, modifiers up.
    bool Stroke(QKeyCombination key);

private:
    // Brings the modifier keys to the state the event reports.
    void SyncModifiers(Qt::KeyboardModifiers modifiers, std::uint32_t nExcept);
    void Post(std::uint32_t nKey, bool bDown);

    CHostWindows& m_windows;
    std::set<std::uint32_t> m_modifiersDown;
};

} // namespace Draxon
