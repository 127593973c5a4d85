#pragma once

// The handles of a terminal-strip table: 0 its insertion point, which moves the table, and 1
// its designation text, which carries the apparatus marking along. A drag the host cancels, or
// one the model refuses, puts the table or its text back where the drag started.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

class CUGOTerminal;

class CTerminalHPObject : public CLibHPObject
{
public:
    explicit CTerminalHPObject(CUGOTerminal* pTable) : m_pTable(pTable) {}

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override { return 0; }

private:
    // The table's host drawing moved back by where the drag took its anchor.
    void PutBack();
    void EndRefresh();

    CUGOTerminal* m_pTable;
    CDPoint m_StartPoint;
    CDPoint m_HotPointAtStart;
    // The texts handed to the host stay alive with the object.
    QByteArray m_Hint;
    QByteArray m_HintText;
};
