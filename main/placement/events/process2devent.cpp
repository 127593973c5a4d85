#include "main/placement/events/process2devent.h"

#include "platform/draxon/ipointrequest.h"

namespace {

Draxon::IProcess2D* g_pCurrentProcess = nullptr;
FnCursorCallback g_fnCursorCallback = nullptr;

} // namespace

Process2DEvent::Process2DEvent(Draxon::IProcess2D* pProcess, const Draxon::IHostObject* pDocument)
    : BaseEvent(Draxon::kProcess2DEventIid, pProcess, pDocument, -1)
{
    g_pCurrentProcess = pProcess;
}

const std::vector<BaseEvent::SHandlerRow>& Process2DEvent::Handlers() const
{
    static const std::vector<SHandlerRow> rows{
        {1,
         {QMetaType::Double, QMetaType::Double, QMetaType::Double, QMetaType::Bool},
         [](BaseEvent& sink, const QVariantList& a) {
             return static_cast<Process2DEvent&>(sink).OnProcessEvent(
                 a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toBool());
         }},
    };
    return rows;
}

bool Process2DEvent::OnProcessEvent(double x, double y, double /*dThird*/, bool bMoving)
{
    if (!g_pCurrentProcess)
        return true;
    if (bMoving) {
        // Truncated toward zero.
        if (g_fnCursorCallback)
            g_fnCursorCallback(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    } else {
        g_pCurrentProcess->EndState();
        g_pCurrentProcess->SetRunSwitch(false);
    }
    return true;
}

void SetCursorCallback(FnCursorCallback fnCallback)
{
    g_fnCursorCallback = fnCallback;
}

FnCursorCallback GetCursorCallback()
{
    return g_fnCursorCallback;
}

Draxon::IProcess2D* GetCurrentProcess()
{
    return g_pCurrentProcess;
}

int AdviseProcess2DEvent(Draxon::IProcess2D* pProcess, const Draxon::IHostObject* pDocument)
{
    if (!pProcess)
        return 0;
    if (FindEventSink(Draxon::kProcess2DEventIid, pDocument, -1))
        return 1;
    auto* pSink = CreateEventSink<Process2DEvent>(pProcess, pDocument);
    return pSink->Connect() != 0 ? 1 : 0;
}

void UnadviseProcess2DEvent(const Draxon::IHostObject* pDocument)
{
    g_pCurrentProcess = nullptr;
    g_fnCursorCallback = nullptr;
    DetachEventSinks(Draxon::kProcess2DEventIid, pDocument, -1);
}
