#include "platform/win/beep.h"

#include "platform/win/batchmode.h"

#include <mutex>

namespace VXWin {

namespace {

struct SService
{
    std::mutex mutex;
    CBeepService::FnSound sound;
    std::vector<SBeep> sounded;
};

SService& Service()
{
    static SService service;
    return service;
}

} // namespace

void CBeepService::Beep(std::uint32_t nFrequency, std::uint32_t nDurationMs)
{
    const SBeep beep{nFrequency, nDurationMs};
    FnSound sound;
    {
        std::lock_guard lock(Service().mutex);
        Service().sounded.push_back(beep);
        if (!IsBatchMode())
            sound = Service().sound;
    }
    if (sound)
        sound(beep);
}

void CBeepService::SetSound(FnSound sound)
{
    std::lock_guard lock(Service().mutex);
    Service().sound = std::move(sound);
}

std::vector<SBeep> CBeepService::Sounded()
{
    std::lock_guard lock(Service().mutex);
    return Service().sounded;
}

void CBeepService::Clear()
{
    std::lock_guard lock(Service().mutex);
    Service().sounded.clear();
}

} // namespace VXWin
