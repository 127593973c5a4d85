#include "main/project/undorecorder.h"

#include "main/entry/host/cda.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/settings/settingstable.h"
#include "platform/core/cp1251.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"
#include "platform/win/newfile.h"
#include "platform/win/windowmessages.h"

#include <QFile>

namespace {

std::int32_t generalSetting(const char16_t* pszKey)
{
    for (int n = 0; n < kIntSettingCount; ++n)
        if (std::u16string_view(IntSettingRow(n).m_pszKey) == pszKey)
            return GetSetting(n);
    return 0;
}

// Busy while the recorder itself closes and opens sheets.
class CBusy
{
public:
    explicit CBusy(bool& bBusy) : m_bBusy(bBusy) { m_bBusy = true; }
    ~CBusy() { m_bBusy = false; }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    bool& m_bBusy;
};

// The screen is not redrawn while a state is rebuilt, and is again on every way out.
class CRedrawOff
{
public:
    CRedrawOff() : m_pHost(CDA::GetDraxonApplication())
    {
        if (m_pHost)
            m_bWas = m_pHost->EnableRedraw(false);
    }
    ~CRedrawOff()
    {
        if (m_pHost)
            m_pHost->EnableRedraw(m_bWas);
    }
    CRedrawOff(const CRedrawOff&) = delete;
    CRedrawOff& operator=(const CRedrawOff&) = delete;

private:
    Draxon::IApplication* m_pHost;
    bool m_bWas = true;
};

bool writeSheetFile(const QString& sPath, const QByteArray& document)
{
    VXWin::CNewFile file(sPath);
    if (file.Open() && file.Write(document) && file.Commit())
        return true;
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Невозможно записать файл листа \"%1\".\n%2").arg(sPath, file.ErrorString()),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error);
    return false;
}

} // namespace

void CUndoSnapshotList::Push(std::unique_ptr<UndoSnapshot> pState)
{
    if (m_nPosition > 0 && std::size_t(m_nPosition) < m_states.size())
        m_states.erase(std::next(m_states.begin(), m_nPosition), m_states.end());
    while (!m_states.empty() && m_states.size() >= m_nCapacity)
        m_states.pop_front();
    m_states.push_back(std::move(pState));
    m_nPosition = kNewest;
}

const UndoSnapshot* CUndoSnapshotList::At(std::int32_t nPosition) const
{
    return std::next(m_states.begin(), nPosition - 1)->get();
}

const UndoSnapshot* CUndoSnapshotList::StepBack()
{
    if (m_states.empty() || m_nPosition == 1)
        return nullptr;
    m_nPosition = m_nPosition == kNewest ? std::int32_t(m_states.size()) : m_nPosition - 1;
    return At(m_nPosition);
}

const UndoSnapshot* CUndoSnapshotList::StepForward()
{
    if (m_states.size() <= 1 || m_nPosition == kNewest ||
        std::size_t(m_nPosition) == m_states.size())
        return nullptr;
    ++m_nPosition;
    return At(m_nPosition);
}

bool CUndoSnapshotList::DiscardLast()
{
    if (m_states.size() < 2)
        return false;
    if (m_nPosition == kNewest) {
        m_states.pop_back();
        return true;
    }
    --m_nPosition;
    m_states.erase(std::next(m_states.begin(), m_nPosition), m_states.end());
    if (m_nPosition <= 0)
        m_nPosition = kNewest;
    return true;
}

void CUndoSnapshotList::Clear()
{
    m_states.clear();
    m_nPosition = kNewest;
}

CUndoRecorder& CUndoRecorder::Instance()
{
    static CUndoRecorder recorder;
    return recorder;
}

bool CUndoRecorder::PostUndoSave()
{
    const std::uint64_t hManager = CProjectContainer::Instance().GetProjectManagerWindow();
    if (!hManager || !IsEnabled())
        return false;
    if (!VXWin::PostMessage(
            hManager, VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_UNDO_SAVE")), 0, 0))
        m_nSkipCount = std::max(0, m_nSkipCount - 1);
    return true;
}

bool CUndoRecorder::IsEnabled()
{
    const std::int32_t nSwitch = generalSetting(u"Отмена действий");
    const std::int32_t nMax = generalSetting(u"Максимальное количество операций отмены");
    m_list.SetCapacity(std::uint32_t(nMax) + 1);
    const bool bEnabled = nSwitch == 1 && nMax >= 1 && nMax <= 0x7FFFFFFE;
    if (!bEnabled)
        m_list.Clear();
    return bEnabled;
}

bool CUndoRecorder::TakeUndoSnapshot(CProject* pProject)
{
    if (m_nSkipCount >= 1) {
        --m_nSkipCount;
        return true;
    }
    CProjectContainer& container = CProjectContainer::Instance();
    if (!pProject)
        pProject = container.GetActiveProject();
    if (!pProject || !IsEnabled())
        return false;
    m_bPendingChange = false;
    auto pState = std::make_unique<UndoSnapshot>();
    CSheetBase* pSheet = container.GetActiveSheet();
    if (pSheet && pSheet->GetProject() == pProject) {
        if (pSheet->IsDocumentModified())
            pSheet->SaveSheet();
        QFile file(pSheet->GetFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        pState->m_sheetDocument = file.readAll();
        pState->m_bHasSheet = true;
        pState->m_nSheetID = pSheet->GetID();
    }
    omemstream out;
    {
        const CBusy busy(m_bBusy);
        pProject->Save(out);
    }
    if (out.fail())
        return false;
    pState->m_model = VXText::toCp1251(pProject->GetName());
    pState->m_model.append('\0');
    pState->m_model.append(out.data(), qsizetype(out.size()));
    m_list.Push(std::move(pState));
    return true;
}

bool CUndoRecorder::RestoreUndoSnapshot(CProject* pProject, const UndoSnapshot& state)
{
    if (!pProject || state.m_model.isEmpty())
        return false;
    CProjectContainer& container = CProjectContainer::Instance();
    CSheetBase* pSheet = container.GetActiveSheet();
    const bool bSheetOpen = pSheet && pSheet->GetProject() == pProject;
    const std::uint32_t nSheetID = bSheetOpen ? pSheet->GetID() : 0;
    if (bSheetOpen) {
        m_bPendingChange = false;
        const CBusy busy(m_bBusy);
        pSheet->CloseSheet();
    }
    // The state is rebuilt beside the project, which is replaced only once the rebuilt one is
    // complete; a failed restore leaves the project as it was.
    const auto reopenOld = [&] {
        if (bSheetOpen) {
            const CBusy busy(m_bBusy);
            // Closing dropped the working file when the project file held the same drawing.
            pSheet->ExtractSheet();
            pSheet->OpenSheet();
        }
        return false;
    };
    CProject* pNew = nullptr;
    imemstream in(state.m_model);
    try {
        pNew = container.LoadProject(in, true);
    } catch (const CVXError&) {
        return reopenOld();
    }
    if (!pNew)
        return reopenOld();
    CProjectFile& newFile = pNew->GetProjectFile();
    newFile.CopyLocationFrom(pProject->GetProjectFile());
    CSheetBase* pNewSheet = state.m_bHasSheet
                                ? pNew->FindSheet(state.m_nSheetID ? state.m_nSheetID : nSheetID)
                                : nullptr;
    const QString sPath = pNewSheet ? newFile.GetSheetFilePath(*pNewSheet) : QString();
    // The kept drawing takes the working file's place in one step, before the project is
    // replaced: a drawing that cannot be written leaves the sheet and the project as they were.
    if (!newFile.ReopenFiles() || (pNewSheet && !writeSheetFile(sPath, state.m_sheetDocument))) {
        container.RemoveProject(pNew->GetProjectNumber());
        return reopenOld();
    }
    pNew->SetOpenedFromFile(true);
    container.RemoveProject(pProject->GetProjectNumber());
    if (!pNewSheet)
        return true;
    pNewSheet->SetFilePath(sPath);
    // The restored drawing is in no project file yet: closing must not drop the working file.
    pNewSheet->SetExtracted(true);
    pNewSheet->SetEdited(true);
    const CBusy busy(m_bBusy);
    return pNewSheet->OpenSheet();
}

bool CUndoRecorder::Restore(CProject* pProject, const UndoSnapshot* pState)
{
    if (!pState)
        return false;
    const CRedrawOff redraw;
    return RestoreUndoSnapshot(pProject, *pState);
}

bool CUndoRecorder::Undo(CProject* pProject)
{
    if (m_bDisabled || !IsEnabled() || m_list.GetCount() == 0 || m_list.GetPosition() == 1)
        return false;
    if (!pProject)
        pProject = CProjectContainer::Instance().GetActiveProject();
    if (!pProject) {
        m_list.Clear();
        return false;
    }
    if (m_list.GetPosition() == CUndoSnapshotList::kNewest) {
        if (m_bPendingChange && !TakeUndoSnapshot(pProject))
            return false;
        m_list.SetPosition(std::int32_t(m_list.GetCount()));
    }
    return Restore(pProject, m_list.StepBack());
}

bool CUndoRecorder::Redo(CProject* pProject)
{
    if (m_bDisabled || !IsEnabled() || m_list.GetPosition() == CUndoSnapshotList::kNewest ||
        m_list.GetCount() == 0 || std::size_t(m_list.GetPosition()) == m_list.GetCount())
        return false;
    if (!pProject)
        pProject = CProjectContainer::Instance().GetActiveProject();
    if (!pProject) {
        m_list.Clear();
        return false;
    }
    return Restore(pProject, m_list.StepForward());
}
