#include "main/projmanager/managermessages.h"

#include "platform/win/windowmessages.h"

namespace PMMessages {

const std::array<std::uint32_t, 14>& Numbers()
{
    static const std::array<std::uint32_t, 14> numbers = [] {
        std::array<std::uint32_t, 14> registered{};
        for (std::size_t i = 0; i < kNames.size(); ++i)
            registered[i] = VXWin::RegisterWindowMessage(QString::fromLatin1(kNames[i]));
        return registered;
    }();
    return numbers;
}

} // namespace PMMessages
