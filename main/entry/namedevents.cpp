#include "main/entry/namedevents.h"

std::unique_ptr<VXWin::CNamedEvent> g_pRotateEvent;
std::unique_ptr<VXWin::CNamedEvent> g_pFlipEvent;
std::unique_ptr<VXWin::CNamedEvent> g_pInsertingUGOEvent;
std::unique_ptr<VXWin::CNamedEvent> g_pEditingUGOEvent;

void CreateNamedEvents()
{
    using VXWin::CNamedEvent;
    g_pRotateEvent = CNamedEvent::Create(QStringLiteral("VXRotateEvent"), true, false);
    g_pFlipEvent = CNamedEvent::Create(QStringLiteral("VXFlipEvent"), true, false);
    g_pInsertingUGOEvent = CNamedEvent::Create(QStringLiteral("VXInsertingUGOEvent"), false, false);
    g_pEditingUGOEvent = CNamedEvent::Create(QStringLiteral("VXEditingUGOEvent"), false, false);
}

void CloseNamedEvents()
{
    g_pRotateEvent.reset();
    g_pFlipEvent.reset();
    g_pInsertingUGOEvent.reset();
    g_pEditingUGOEvent.reset();
}
