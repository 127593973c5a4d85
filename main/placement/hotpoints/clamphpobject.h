#pragma once

// The handles of a clamp symbol: 0 its insertion point, 1 its label and 2 the turn of its label.
// The symbol answers and applies them itself; a completed move goes through its editor, which
// gives the node its strip clamp, and a cancelled drag puts back what the symbol had before.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QPointF>

#include <optional>
#include <vector>

class CUGOClamp;

class CClampHPObject : public CLibHPObject
{
public:
    CClampHPObject();
    ~CClampHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    // What a cancel puts back: the host placement of the symbol, its label's place and turn.
    struct SStart
    {
        std::int32_t nIndex = -1;
        std::vector<QPointF> hostPlacement;
        CDPoint label;
        double dLabelAngle = 0.0;
    };

    CUGOClamp* Find();
    void Remember(std::int32_t nIndex);
    void PutBack(const SStart& start);
    // The editor takes the drag into the model; false without one.
    bool CompleteInModel();
    void EndRefresh();

    CUGOClamp* m_pSymbol = nullptr;
    std::optional<SStart> m_Start;
};
