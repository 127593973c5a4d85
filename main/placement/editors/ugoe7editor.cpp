#include "main/placement/editors/ugoe7editor.h"

#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/items/ugoe7container.h"
#include "main/symbols/ugoe7.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

CMacroObject* CUGOE7Editor::GetEditedObject() const
{
    return m_pView;
}

HRESULT CUGOE7Editor::ReadFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CUGOE7Editor::ReadPlacementFromHost(std::int32_t /*nReference*/)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), kOwnReference);
}

HRESULT CUGOE7Editor::DeleteFromModel()
{
    CUGOE7Container* pViews = m_pView->GetContainer();
    if (!pViews)
        return E_FAIL;
    if (!m_pView->IsDuplicate()) {
        const CUGOE7Container::List copies =
            m_pView->GetApparatus() ? pViews->GetCopyUGOsOfApparatusView(m_pView->GetApparatus(),
                                                                         m_pView->GetViewNumber())
                                    : pViews->GetCopyUGOsOfTerminalView(m_pView->GetTerminal(),
                                                                        m_pView->GetViewNumber());
        const std::uint32_t nMessage =
            VXWin::RegisterWindowMessage(QStringLiteral("WM_DELETE_UGOE7"));
        for (const CUGOE7* pCopy : copies)
            VXWin::PostMessage(GetDraxonMainWindow(), nMessage,
                               CPendingWork::Instance().Put(CDeleteViewWork{pCopy->GetID()}), 0);
    }
    return pViews->DeleteUGO(m_pView->GetID(), false) ? S_OK : E_FAIL;
}
