#include "main/lines/lcontainer.h"

#include "main/conntable/ctdlg.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/linequeries.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/termdialogs/linespropertiesdlg.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

constexpr int kIdCancel = 2;

Draxon::IDocument* ActiveDocument()
{
    Draxon::IDraxonObject* pDraxon = GetDraxonObject();
    return pDraxon ? pDraxon->ActiveDocument2D() : nullptr;
}

bool IsBlankCircuit(const QString& sCircuit)
{
    return sCircuit.isEmpty() || sCircuit == QLatin1String(" ");
}

// The one line selected in the active document; null (after saying why) otherwise.
CLineBase* SelectedLine(const CLContainer& container, Draxon::IDocument* pDocument)
{
    const std::vector<Draxon::IDrawingObject*> selection =
        pDocument ? pDocument->Selection() : std::vector<Draxon::IDrawingObject*>();
    const std::uint32_t nID =
        selection.empty() ? 0
                          : FindAttributeValue(selection.front()->Reference(),
                                               std::int32_t(CLContainer::kContainerKind), 0);
    if (nID != 0 && selection.size() == 1)
        return container.FindLine(nID);
    VXWin::CMessageBoxService::Show(
        selection.size() > 1
            ? QStringLiteral("Для установки маркировки следует выделить один объект.")
            : QStringLiteral("Для установки маркировки следует выделить линию связи."),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    return nullptr;
}

} // namespace

void CLContainer::SetLineMarking(CLineBase* pLine)
{
    Draxon::IDocument* pDocument =
        pLine && pLine->GetSheet() ? pLine->GetSheet()->GetHostDocument() : ActiveDocument();
    if (!pLine && !(pLine = SelectedLine(*this, pDocument)))
        return;
    if (pLine->GetLineKind() == CLineBase::kGroup) {
        CCTDlg dialog(GetOwner(), pLine, QStringLiteral("Сводная таблица соединений"),
                      m_pDialogParent);
        dialog.DoModal();
        return;
    }
    CLinesPropertiesDlg dialog(m_pDialogParent);
    std::unique_ptr<CLineBase> pCopy = pLine->Clone();
    dialog.SetLine(pCopy.get());
    const CPU* pOldNode = LineNode(pLine);
    const std::uint32_t nOldNode = pOldNode ? pOldNode->GetID() : 0;
    if (dialog.DoModal() == kIdCancel)
        return;
    const auto circuitOf = [](const CLineBase* p) {
        const CPU* pNode = LineNode(p);
        return pNode ? pNode->GetFunctionalCircuit() : QString();
    };
    const bool bCircuitChanged = circuitOf(pCopy.get()) != circuitOf(pLine);
    auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
    if (pSimple)
        pSimple->CopyFromKeepChanges(static_cast<const CSimpleLine&>(*pCopy));
    CPUContainer& nodes = GetOwner()->GetPUContainer();
    if (CPU* pNode = LineNode(pLine))
        pNode->SetNeedsRefresh(true);
    if (CPU* pNode = nodes.FindPU(nOldNode))
        pNode->SetNeedsRefresh(true);
    RecalcPotentialNodes(true);
    if (pSimple && pSimple->MatchedGroupMarkHasSuffix())
        pLine->AssignFrom(*pCopy);
    else
        pLine->CopyFrom(*pCopy);
    CGraphSheet* pSheet = pLine->GetSheet();
    const CDPoint start = pLine->GetStart();
    const CDPoint end = pLine->GetEnd();
    // The line part of the project's refresh: nodes of changed lines, then, in an open
    // document, the pending drawings.
    const auto refresh = [&] {
        RecalcPotentialNodes(true);
        if (pDocument)
            DrawCalculatedLines(pDocument, pSheet);
    };
    const bool bGroupTexts = pSimple && (!pSimple->m_StartGroupText.GetText().isEmpty() ||
                                         !pSimple->m_EndGroupText.GetText().isEmpty());
    if (bGroupTexts) {
        refresh();
        // The refresh may have replaced the line object.
        pLine = FindLine(pSheet, start, end, CLineBase::kSimple);
        pSimple = dynamic_cast<CSimpleLine*>(pLine);
    }
    if (pDocument && pLine) {
        if (pSimple)
            pSimple->m_bShowLineText = 1;
        m_Help.RedrawChangedLinesOfPU(pDocument, pLine);
        if (bCircuitChanged)
            refresh();
    }
    pCopy.reset();
    if (!bCircuitChanged) {
        pLine = FindLine(pSheet, start, end, pLine ? pLine->GetLineKind() : CLineBase::kSimple);
        if (CPU* pNode = LineNode(pLine))
            pNode->SetNeedsRefresh(false);
    }
}

void CLContainer::ClearAllLineProperties()
{
    Draxon::IDocument* pDocument = ActiveDocument();
    for (CPU* pNode : GetOwner()->GetPUContainer().GetAllPUs()) {
        pNode->ClearAttributes();
        pNode->SetNeedsRefresh(true);
        if (!IsBlankCircuit(pNode->GetFunctionalCircuit()))
            pNode->SetFunctionalCircuit(QStringLiteral(" "));
    }
    RecalcPotentialNodes(true);
    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (pDocument && dynamic_cast<CSheetE3*>(pActive))
        m_Help.RedrawChangedLines(pDocument, pActive);
}

void CLContainer::ClearLineProperties(const std::vector<CLineBase*>& lines)
{
    Draxon::IDocument* pDocument = ActiveDocument();
    std::vector<std::uint32_t> seen;
    for (CLineBase* pLine : lines) {
        if (pLine->GetLineKind() == CLineBase::kGroup)
            continue;
        CPU* pNode = LineNode(pLine);
        const bool bNew =
            pNode && std::find(seen.begin(), seen.end(), pNode->GetID()) == seen.end();
        if (bNew) {
            seen.push_back(pNode->GetID());
            if (!IsBlankCircuit(pNode->GetFunctionalCircuit()))
                pNode->SetFunctionalCircuit(QStringLiteral(" "));
            pNode->ClearAttributes();
            pNode->SetNeedsRefresh(true);
            RecalcPotentialNodes(true);
        }
        pLine->ClearCableAndSurface();
        if (pDocument) {
            if (auto* pSimple = dynamic_cast<CSimpleLine*>(pLine))
                pSimple->m_bShowLineText = 1;
            pLine->UpdateTexts(pDocument, true, false, true);
            if (bNew)
                m_Help.RedrawChangedLinesOfPU(pDocument, pLine);
        }
    }
}
