// The project's refresh after an edit: lines recalculated into nets, net data formed, symbols and
// tables redrawn, the project manager told. Everything runs on the calling (UI) thread.

#include "main/entry/host/documentrefresh.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/putexts.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/windowmessages.h"

namespace {

constexpr int kFormingWaitMs = 300;
// "Отображать адресную ссылку".
constexpr std::int32_t kShowAddressReference = 16;

} // namespace

void CProject::WaitForDataForming(CProject* /*pProject*/, int /*nDelayMs*/)
{
    // Forming runs inside the refresh on the calling thread: it has always ended here.
}

void CProject::Refresh(Draxon::IDocument* pDocument, CGraphSheet* pSheet, int nMode,
                       std::uint32_t nFlags)
{
    const std::size_t nStrips = m_Terminals.GetCount();
    bool bNotify = (nFlags & kRefreshNotify) != 0;
    if ((nFlags & (kRefreshLines | kRefreshAllLines)) != 0) {
        m_L.RecalcPotentialNodes(true);
        if (pDocument && pSheet)
            GetPContainer().MergeCollinearLinesAtFreePoints(pDocument, pSheet);
    }
    if (pDocument && pSheet && (nFlags & kRefreshDrawLines) != 0)
        m_L.DrawCalculatedLines(pDocument, pSheet);
    if (pDocument && pSheet && (nFlags & kRefreshNodeTexts) != 0 &&
        DocumentSetting(pSheet, kShowAddressReference) == 1)
        for (CPU* pNode : m_PU.GetAllPUs())
            if (pNode->NeedsRefresh())
                RefreshPUTexts(*this, *pNode);

    if ((nFlags & kRefreshForming) != 0) {
        m_refreshState.ResetPURefreshState(nMode);
        m_PU.RefreshPUData(&m_errors);
        WaitForDataForming(this, kFormingWaitMs);
        if (pDocument && pSheet) {
            m_UGOClamps.RedrawOnSheet(pDocument, pSheet, {});
            if (nMode == 1 || nMode == 3)
                m_L.DrawCalculatedLines(pDocument, pSheet);
        }
        m_PU.SetRefreshFlagOfAll(false);
    } else if (pDocument && (nFlags & kRefreshConnectionSymbols) != 0) {
        m_UGOE4.RefreshAll();
    }
    if (pDocument) {
        if ((nFlags & kRefreshClampSymbols) != 0) {
            m_UGOClamps.RedrawOnSheet(pDocument, pSheet, {});
            // A refresh of the connection symbols leaves the strips' tables as they are.
            if ((nFlags & kRefreshConnectionSymbols) == 0)
                m_Terminals.RefreshUGOTerminal(pDocument, pSheet);
        }
        if (pSheet && (nFlags & kRefreshPoints) != 0)
            m_P.DrawPoints(pDocument, pSheet);
        RequestDocumentRefresh();
        FlushPendingDocumentRefresh();
    }

    CUndoRecorder::Instance().PostUndoSave();
    CProjectContainer& projects = CProjectContainer::Instance();
    if (nStrips != m_Terminals.GetCount() || bNotify)
        projects.NotifyProjectManager();
    ResetHostObjectCache();
    if (const std::uint64_t hManager = projects.GetProjectManagerWindow();
        hManager && !m_errors.IsEmpty())
        VXWin::PostMessage(hManager, VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_ERROR")),
                           std::uint64_t(GetProjectNumber()), 0);
}
