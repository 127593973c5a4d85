// The project manager's handlers of the messages that the model, the host's event handlers and
// the keyboard hook post to it.

#include "main/compdb/errordescription.h"
#include "main/entry/autosave.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/vxapp.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetwork.h"
#include "main/project/undorecorder.h"
#include "main/projmanager/helptopics.h"
#include "main/projmanager/managermessages.h"
#include "main/projmanager/ui/dialogframe.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/messagedialogrequest.h"
#include "platform/win/messagebox.h"

#include <vector>

using namespace PMMessages;

CSheetBase* CProjectManagerDlg::OpenSheetAt(std::uint64_t nAddress) const
{
    if (nAddress == 0)
        return nullptr;
    // The message may arrive after the sheet is gone: only a sheet still in an open project is
    // taken.
    std::vector<CSheetBase*> sheets;
    for (const auto& pProject : m_projects.GetProjects())
        for (const auto& pDoc : pProject->GetDocuments().GetDocuments()) {
            sheets.clear();
            pDoc->GetSheets(sheets);
            for (CSheetBase* pSheet : sheets)
                if (reinterpret_cast<std::uint64_t>(pSheet) == nAddress)
                    return pSheet;
        }
    return nullptr;
}

std::optional<std::int64_t> CProjectManagerDlg::OnManagerMessage(const VXWin::SMessage& msg)
{
    const std::array<std::uint32_t, 14>& numbers = Numbers();
    std::size_t nIndex = 0;
    while (nIndex < numbers.size() && numbers[nIndex] != msg.nMessage)
        ++nIndex;
    switch (nIndex) {
    case kUpdateSheetFormats: {
        // The layout messages name their sheet by a pending-work entry.
        auto* pSheet = dynamic_cast<CGraphSheet*>(TakeSheetWork(msg.wParam));
        return pSheet ? std::int64_t(pSheet->UpdateFormats()) : 0;
    }
    case kUpdateGraphSheet: {
        auto* pSheet = dynamic_cast<CGraphSheet*>(TakeSheetWork(msg.wParam));
        if (!pSheet)
            return 0;
        pSheet->RedrawSheet(pSheet->GetHostDocument());
        return 1;
    }
    case kAddSheet:
        return 1;
    case kUndoSave:
        CVXApp::Instance().RecordUndoState();
        return 1;
    case kDeleteMacro:
        OnDeleteMacro(std::uint32_t(msg.wParam), std::int32_t(msg.lParam));
        return 1;
    case kCut:
        VXWin::CMessageBoxService::Show(QStringLiteral("Процесс копирования файла прерван."),
                                        QStringLiteral("Сообщение"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Information);
        return 1;
    case kUndo:
        if (CUndoRecorder::Instance().IsPendingChange())
            CVXApp::Instance().CheckProjectDocument();
        CVXApp::Instance().Undo(OpenSheetAt(msg.wParam));
        return 0;
    case kRedo:
        CVXApp::Instance().CheckProjectDocument();
        CVXApp::Instance().Redo();
        return 0;
    case kModelError:
        OnModelError(int(msg.wParam));
        return 0;
    case kShowApparatus:
        OnShowApparatus();
        RefreshTree();
        return 0;
    case kEditFind:
        OnFindInTree();
        return 0;
    default:
        // Copy, paste and the internal tests come with the dialogs and commands they run.
        return std::nullopt;
    }
}

void CProjectManagerDlg::OnDeleteMacro(std::uint32_t nID, std::int32_t nKind)
{
    if (nID == 0)
        return;
    if (const std::uint32_t nReference = FindHostObject(nKind, 0, nID, true))
        CheckDraxonObjectState(nReference);
}

void CProjectManagerDlg::OnModelError(int nProjectNumber)
{
    CProject* pProject = m_projects.FindProjectByNumber(nProjectNumber);
    if (!pProject)
        return;
    CErrorDescription& errors = pProject->GetErrorDescription();
    if (errors.IsEmpty())
        return;
    ShowMessageDialog(errors.GetText(false), QStringLiteral("ВНИМАНИЕ"),
                      LibraryHelpFile() + PMHelp::ModelErrorTopic(), kMsgDlgOk, kMsgDlgWarning, 0,
                      false);
    errors.Clear();
}
