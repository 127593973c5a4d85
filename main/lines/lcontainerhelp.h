#pragma once

// The merge checks of a line container: whether a line end may be connected at a point, the
// group-number and marking checks of the line-data dialogs, and the redraw services over the
// container's lines.

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CDPoint;
class CLineBase;
class CLineBaseContainer;
class CPContainer;
class CPU;
class CProject;
class CSheetBase;

class CLContainerHelp
{
public:
    CLContainerHelp() = default;
    virtual ~CLContainerHelp() = default;

    void SetOwner(CLineBaseContainer* pOwner) { m_pOwner = pOwner; }
    CProject* GetProject() const;
    CPContainer* GetPointContainer() const;

    bool CanConnect(const CSheetBase* pSheet, const CDPoint& point, std::int32_t nKind,
                    const std::vector<CDPoint>& points, bool bShowMessages,
                    const CLineBase* pLine) const;
    // -1 refuse and clear the text, 0 and 2 apply, 1 apply after the marking check, 3 refuse.
    int CheckGroupNumber(CLineBase* pGroup, CLineBase* pSimple, const QString& sNumber,
                         bool bPrimary, CPU*& pNode, std::vector<CLineBase*>& lines,
                         bool bNoCursorPick);
    bool GetGroupMark(CLineBase* pGroup, CLineBase* pSimple, QString& sText);
    // 0 none, 1 another node has the line's node marking, 2 another node the bus name.
    int FindMarkingConflict(const CLineBase* pLine, QString& sText) const;
    bool IsMarkingUsedElsewhere(const CPU* pNode) const;
    static void ShowMarkingExists(const QString& sMarking);
    CLineBase* FindLongestLineOfPU(const CSheetBase* pSheet, std::uint32_t nPU) const;
    // The marking command on the node's longest line.
    void EditPU(std::uint32_t nPU);

    void RedrawChangedLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet);
    void RedrawChangedLinesOfPU(Draxon::IDocument* pDocument, const CLineBase* pLine);
    void DrawLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet);

    // 1 ground, 2 chassis symbol on the line's node, 0 none.
    std::int32_t SpecialSymbolKindOf(const CLineBase* pLine) const;

private:
    bool IsMarkingUsedOutside(const CLineBase* pSimple, const std::vector<CLineBase*>& lines) const;
    bool CheckHarnessMarkings(const CLineBase* pSimple, const std::vector<CLineBase*>& lines,
                              const QString& sNumber) const;
    static void ClearMatchedFlags(const std::vector<CLineBase*>& lines);
    bool SpecSymbolKindsCompatible(std::int32_t nKind, const std::vector<CLineBase*>& lines,
                                   const CLineBase* pSimple) const;

    CLineBaseContainer* m_pOwner = nullptr;
};
