#include "main/placement/editors/editsequences.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/editors/lineeditor.h"
#include "main/placement/editors/ugobaseeditor.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "platform/win/messagebox.h"

namespace EditSequences {

namespace {

// The mode of net-data forming that a hot-point refresh asks for.
constexpr int kHotPointRefreshMode = 1;

CEditorRef EditorOf(CMacroObject& object, const char* pszCaller)
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
    if (!editor && pszCaller)
        VXWin::CMessageBoxService::Show(QStringLiteral("%1: интерфейс IEditor не поддерживается.")
                                            .arg(QLatin1String(pszCaller)),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    return editor;
}

// Whether the line is still in its container after an edit that may have deleted it.
bool StillHeld(const CLContainer* pLines, const CLineBase* pLine)
{
    return pLines && pLines->Holds(pLine);
}

} // namespace

std::int32_t EndHotPointEdit(CMacroObject& object, const char* pszCaller)
{
    CEditorRef editor = EditorOf(object, pszCaller);
    if (!editor)
        return -1;
    CGraphSheet* pSheet = object.GetSheet();
    auto* pLine = dynamic_cast<CLineBase*>(&object);
    CLContainer* pLines = pLine ? pLine->GetContainer() : nullptr;
    editor->ReadFromHost(IEditor::kOwnReference);
    if (pLine)
        editor->SetTransferFlag(1);
    const HRESULT hr = editor->CompleteEdit(1);
    if (!pLine || StillHeld(pLines, pLine))
        editor->SetTransferFlag(0);
    if (CProject* pProject = pSheet ? pSheet->GetProject() : nullptr) {
        pProject->GetLineEndTracker().RecalcLineNetwork();
        pProject->Refresh(pSheet->GetDocument2D(), pSheet, kHotPointRefreshMode,
                          kHotPointRefreshFlags);
    }
    return hr;
}

std::int32_t MoveAlong(CMacroObject& object, std::int32_t nReference)
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
    if (!editor)
        return -1;
    if (auto* pLine = dynamic_cast<CLineBase*>(&object)) {
        CLContainer* pLines = pLine->GetContainer();
        editor->ReadPlacementFromHost(nReference);
        editor->SetTransferFlag(1);
        const HRESULT hr = editor->CompleteEdit(1);
        if (StillHeld(pLines, pLine))
            editor->SetTransferFlag(0);
        return hr;
    }
    editor->ReadFromHost(nReference);
    if (auto* pSymbolEditor = dynamic_cast<CUGOBaseEditor*>(editor.get()))
        pSymbolEditor->RememberClampTexts();
    return editor->CompleteEdit(1);
}

std::int32_t CompleteMirror(CMacroObject& object, std::int32_t nReference)
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
    if (!editor)
        return -1;
    editor->ReadFromHost(nReference);
    const HRESULT hr = editor->CompleteEdit(1);
    if (CProject* pProject = object.GetSheet() ? object.GetSheet()->GetProject() : nullptr)
        pProject->GetLineEndTracker().RecalcLineNetwork();
    editor->SetTransferFlag(0);
    return hr;
}

std::int32_t CompleteInsertedCopy(CMacroObject& object)
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
    return editor ? editor->CompleteEdit(1) : -1;
}

bool RecalculateLines(const std::vector<CLineBase*>& lines)
{
    if (lines.empty())
        return false;
    const CLContainer* pLines = lines.front()->GetContainer();
    std::vector<std::pair<CLineBase*, CEditorRef>> editors;
    for (CLineBase* pLine : lines)
        if (CEditorRef editor = CEditorTable::Instance().QueryEditor(pLine)) {
            editor->SetTransferFlag(1);
            editors.emplace_back(pLine, std::move(editor));
        }
    bool bChanged = false;
    for (auto& [pLine, editor] : editors) {
        if (!StillHeld(pLines, pLine))
            continue;
        if (auto* pLineEditor = dynamic_cast<CLineEditor*>(editor.get()))
            pLineEditor->SetQuiet(true);
        bChanged = editor->CompleteEdit(0) == 0 || bChanged;
    }
    for (auto& [pLine, editor] : editors)
        if (StillHeld(pLines, pLine))
            editor->SetTransferFlag(0);
    return bChanged;
}

bool DeleteFromModel(CMacroObject& object)
{
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
    if (!editor)
        return false;
    // Marked first, so that what the deletion releases treats the object as gone.
    object.m_bSuppressed = true;
    return editor->DeleteFromModel() == S_OK;
}

} // namespace EditSequences
