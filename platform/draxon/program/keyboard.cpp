#include "platform/draxon/program/keyboard.h"

#include "platform/draxon/program/hostwindows.h"

#include <array>
#include <utility>

namespace Draxon {

namespace {

constexpr std::array<std::pair<Qt::KeyboardModifier, std::uint32_t>, 3> kModifierKeys{{
    {Qt::ShiftModifier, kVkShift},
    {Qt::ControlModifier, kVkControl},
    {Qt::AltModifier, kVkMenu},
}};

std::uint32_t SpecialKey(int nQtKey)
{
    switch (nQtKey) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return kVkShift;
    case Qt::Key_Control:
        return kVkControl;
    case Qt::Key_Alt:
        return kVkMenu;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_Escape:
        return kVkEscape;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return kVkHome;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return kVkDelete;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return kVkOemPlus;
    case Qt::Key_Minus:
        return kVkOemMinus;
    case Qt::Key_Asterisk:
        return kVkMultiply;
    default:
        return 0;
    }
}

} // namespace

std::uint32_t VirtualKey(int nQtKey, Qt::KeyboardModifiers modifiers)
{
    if ((nQtKey >= Qt::Key_A && nQtKey <= Qt::Key_Z) ||
        (nQtKey >= Qt::Key_0 && nQtKey <= Qt::Key_9))
        return static_cast<std::uint32_t>(nQtKey); // the same codes as the letters and digits
    if (nQtKey >= Qt::Key_F1 && nQtKey <= Qt::Key_F24)
        return 0x70 + static_cast<std::uint32_t>(nQtKey - Qt::Key_F1);
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (nQtKey == Qt::Key_Plus)
            return kVkAdd;
        if (nQtKey == Qt::Key_Minus)
            return kVkSubtract;
    }
    return SpecialKey(nQtKey);
}

bool CKeyboard::Press(int nQtKey, Qt::KeyboardModifiers modifiers)
{
    const std::uint32_t nKey = VirtualKey(nQtKey, modifiers);
    if (nKey == 0)
        return false;
    SyncModifiers(modifiers, nKey);
    if (nKey == kVkShift || nKey == kVkControl || nKey == kVkMenu)
        m_modifiersDown.insert(nKey);
    Post(nKey, true);
    return true;
}

bool CKeyboard::Release(int nQtKey, Qt::KeyboardModifiers modifiers)
{
    const std::uint32_t nKey = VirtualKey(nQtKey, modifiers);
    if (nKey == 0)
        return false;
    m_modifiersDown.erase(nKey);
    Post(nKey, false);
    SyncModifiers(modifiers, nKey);
    return true;
}

bool CKeyboard::Stroke(QKeyCombination key)
{
    if (!Press(key.key(), key.keyboardModifiers()))
        return false;
    Release(key.key(), {});
    return true;
}

void CKeyboard::SyncModifiers(Qt::KeyboardModifiers modifiers, std::uint32_t nExcept)
{
    for (const auto& [eModifier, nKey] : kModifierKeys) {
        if (nKey == nExcept)
            continue;
        const bool bHeld = modifiers.testFlag(eModifier);
        if (bHeld == m_modifiersDown.contains(nKey))
            continue;
        if (bHeld)
            m_modifiersDown.insert(nKey);
        else
            m_modifiersDown.erase(nKey);
        Post(nKey, bHeld);
    }
}

void CKeyboard::Post(std::uint32_t nKey, bool bDown)
{
    m_windows.PostKey(nKey, bDown);
}

} // namespace Draxon
