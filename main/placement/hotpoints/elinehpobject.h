#pragma once

// The handles of a connection line: its two ends, the middle of an oblique simple line and its
// texts. The drag moves the line's drawing; when it ends the changed line is taken into the
// model: line editor, line network, nets and the symbols on the line. A middle handle dragged
// along the line lengthens it, dragged aside it splits the line at the drag point.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <vector>

class CLineBase;
class CProject;

class CELineHPObject : public CLibHPObject
{
public:
    // Handle types.
    enum EType : std::int32_t
    {
        kStart = 0,
        kEnd = 1,
        kMarkingText = 2,
        kMiddle = 3,
        kGroupUpText = 4,
        kGroupDownText = 5,
        kTextRotation = 6,
    };

    CELineHPObject();
    ~CELineHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    struct SRow
    {
        EType eType;
        CDPoint point; // in the line's own coordinates
    };
    // A clamp symbol taken off an end of a line being split, to be put back.
    struct SRemovedClamp
    {
        std::int32_t nKind;
        std::int32_t nType;
        CDPoint point;
    };
    // A symbol on a line being split, to be made again at its point.
    struct SRemovedSymbol
    {
        std::int32_t nKind = 0;
        CDPoint point;
    };

    CLineBase* Find();
    void BuildTable();
    const SRow* Row(std::int32_t nIndex) const;
    bool HasHandles();
    // The drag point along the line, past an end: the end it lengthens (true: the start).
    bool IsLengthening(bool& bAtStart) const;
    void RotateText(std::int32_t nIndex, const CDPoint& local);
    void SnapOntoLine(CDPoint& point) const;
    static void SquareBusEnd(const CDPoint& other, CDPoint& point);
    // The editor part of an accepted end or middle drag.
    void Commit(EType eType);
    void PrepareSplit(CProject& project);
    void FinishSplit(CProject& project, const QString& sGroupText);
    void End();

    std::unique_ptr<CLineBase> m_pSnapshot;
    CDPoint m_EndAtStart;
    CDPoint m_DragPoint;
    std::map<std::int32_t, SRow> m_Rows;
    CLineBase* m_pLine = nullptr;
    std::vector<SRemovedClamp> m_RemovedClamps;
    SRemovedSymbol m_RemovedSymbol;
    QByteArray m_AngleHint;
};
