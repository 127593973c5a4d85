#include "main/projmanager/hostguards.h"

#include "main/entry/host/cda.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

namespace PMGuards {

namespace {

const QString kBusyEvent = QStringLiteral("VXBusyEvent");

void Refuse(const QString& sText, VXWin::HWnd hOwner)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::None, 0, hOwner);
}

} // namespace

QString ModalGuardText()
{
    return QStringLiteral("Нельзя закрыть документ!\nЧтобы снова попытаться закрыть документ "
                          "необходимо закрыть модальный диалог системы!");
}

bool IsModalUp()
{
    const QObject* pWindow = VXWin::WindowObject(GetDraxonMainWindow());
    if (!pWindow)
        return false;
    const QVariant enabled = pWindow->property("enabled");
    return enabled.isValid() && !enabled.toBool();
}

bool IsBusyRefused(const QString& sText, VXWin::HWnd hOwner)
{
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pApi || !pApi->IsDocumentBusy())
        return false;
    Refuse(sText, hOwner);
    return true;
}

bool IsModalRefused(VXWin::HWnd hOwner)
{
    if (!IsModalUp())
        return false;
    Refuse(ModalGuardText(), hOwner);
    return true;
}

CInputOff::CInputOff()
{
    if (Draxon::IDraxonObject* pApi = GetDraxonObject())
        pApi->EnableInput(0);
}

CInputOff::~CInputOff()
{
    if (Draxon::IDraxonObject* pApi = GetDraxonObject())
        pApi->EnableInput(1);
}

CBusyEvent::CBusyEvent()
{
    m_pEvent = VXWin::CNamedEvent::Open(kBusyEvent);
    if (!m_pEvent)
        m_pEvent = VXWin::CNamedEvent::Create(kBusyEvent, true, false);
    if (m_pEvent)
        m_pEvent->Reset();
}

CBusyEvent::~CBusyEvent()
{
    if (m_pEvent)
        m_pEvent->Set();
}

bool IsBusy()
{
    const std::unique_ptr<VXWin::CNamedEvent> pEvent = VXWin::CNamedEvent::Open(kBusyEvent);
    return pEvent && pEvent->Wait(0) != VXWin::EWaitResult::Signalled;
}

} // namespace PMGuards
