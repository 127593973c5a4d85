#include "main/lines/linebasecontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"
#include "main/settings/syssettings.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= 4e-8;
}

QString MarkingText(const CSimpleLine& line)
{
    if (line.m_bEndMatched && !line.m_EndGroupText.GetText().isEmpty())
        return line.m_EndGroupText.GetText();
    if (line.m_bStartMatched)
        return line.m_StartGroupText.GetText();
    return QString();
}

// True when the user said No.
bool AskMerge(const QString& sFirst, const QString& sSecond)
{
    return VXWin::CMessageBoxService::Show(
               QStringLiteral("Объединяются два потенциальных узла с разной маркировкой: \n'%1'  "
                              "и  '%2' \nПродолжить объединение?")
                   .arg(sFirst, sSecond),
               QStringLiteral("Предупреждение"), VXWin::EMsgButtons::YesNo,
               VXWin::EMsgIcon::Warning) == VXWin::EMsgResult::No;
}

} // namespace

bool CLineBaseContainer::CheckMarkingConflict(const CSheetBase* pSheet, const CDPoint& start,
                                              const CDPoint& end, bool bAsk, bool bEditMode)
{
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    if (!pDocument || pDocument->GetType() != 0 || m_bMergedDifferentMarkings)
        return false;
    if (CSysSettings().GetIntValue(CSysSettings::kCheckNodeJoining) < 1)
        return false;
    std::vector<CLineBase*> lines;
    const bool bTOnly = ProjectIntSetting(m_pProject, 13) == 0;
    CollectLinesMeetingSegment(pSheet, LinesOfSheet(pSheet), start, end, lines, bTOnly);
    m_MarkingNodes.clear();
    bool bNewNode = false;
    int nGroups = 0;
    int nOthers = 0;
    for (auto it = lines.begin(); it != lines.end();) {
        CLineBase* pLine = *it;
        if (pLine->GetLineKind() != CLineBase::kGroup) {
            ++nOthers;
            ++it;
            continue;
        }
        if (!bAsk && bEditMode && Coincide(pLine->GetStart(), start) &&
            Coincide(pLine->GetEnd(), end)) {
            it = lines.erase(it);
            continue;
        }
        ++nGroups;
        ++it;
        if (bNewNode || Coincide(start, end))
            continue;
        std::vector<CLineBase*> groups;
        std::vector<CLineBase*> simple;
        std::vector<CConPoint*> points;
        pLine->CollectConnectedLines(groups, simple, points, true, QString(), false);
        for (CLineBase* pSimple : simple) {
            const QString sText = MarkingText(*static_cast<CSimpleLine*>(pSimple));
            CPU* pPU = LineNode(pSimple);
            if (sText.isEmpty() || !pPU)
                continue;
            auto& nodes = m_MarkingNodes[sText];
            if (nodes.empty()) {
                nodes.emplace(pPU->GetID(), pPU);
            } else if (!nodes.count(pPU->GetID())) {
                nodes.emplace(pPU->GetID(), pPU);
                bNewNode = true;
                break;
            }
        }
    }
    if (!(nOthers > 1 && nGroups >= 1 && !((nGroups == 1 || nGroups == 2) && nOthers == 2))) {
        std::vector<CLineBase*> touching;
        CollectLinesMeetingSegment(pSheet, lines, start, end, touching, true);
        if (((nGroups > 0 && touching.size() == lines.size()) ||
             (nGroups == 0 && touching.empty())) &&
            !(bAsk && bNewNode)) {
            lines.clear();
            bAsk = false;
        }
    }
    // Symbols whose description joins their clamps add their lines with the symbols.
    if (bNewNode) {
        if (!bAsk) {
            m_bMergedDifferentMarkings = true;
            return true;
        }
        for (const auto& [sText, nodes] : m_MarkingNodes)
            if (nodes.size() >= 2) {
                const bool bAnswer = m_bDeclined;
                if (AskMerge(nodes.begin()->second->GetFullMarking(),
                             std::next(nodes.begin())->second->GetFullMarking())) {
                    m_bDeclined = true;
                    return true;
                }
                return bAnswer;
            }
        return false;
    }
    bool bResult = false;
    QString sFirst;
    const CLineBase* pFirstLine = nullptr;
    for (const CLineBase* pLine : lines) {
        if (pLine->GetWires().empty() || (bEditMode && pLine->GetWires().size() > 1))
            continue;
        const CPU* pPU = LineNode(pLine);
        if (!pPU)
            continue;
        const QString sMarking = pPU->GetFullMarking();
        if (sFirst.isEmpty()) {
            sFirst = sMarking;
            pFirstLine = pLine;
            continue;
        }
        if (sMarking.isEmpty() || sMarking == sFirst)
            continue;
        if (!bAsk) {
            if (!bEditMode || SegmentsMeet(pLine->GetStart(), pLine->GetEnd(),
                                           pFirstLine->GetStart(), pFirstLine->GetEnd(), false)) {
                m_bMergedDifferentMarkings = true;
                return true;
            }
            continue;
        }
        if ((sFirst == m_sAskedMarking1 && sMarking == m_sAskedMarking2) ||
            (sFirst == m_sAskedMarking2 && sMarking == m_sAskedMarking1)) {
            bResult = m_bDeclined;
            continue;
        }
        m_sAskedMarking1 = sFirst;
        m_sAskedMarking2 = sMarking;
        m_bDeclined = bResult;
        if (AskMerge(sFirst, sMarking)) {
            m_bDeclined = true;
            return true;
        }
    }
    return bResult;
}
