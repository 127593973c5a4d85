#pragma once

// The editor of a terminal-strip table: after the host moved or redrew the table it recalculates
// the table's connection points and lets the sheet's lines follow them, refusing when a line
// refuses; after the host deleted it, the lines at it are joined through on circuit sheets and
// the table leaves its strip and the model.

#include "main/placement/editors/ugobaseeditor.h"

class CUGOTerminal;

class CTerminalEditor : public CUGOBaseEditor
{
public:
    explicit CTerminalEditor(CUGOTerminal* pTable) : m_pTable(pTable) {}

    CUGOBase* GetUGO() const override;
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    // 1 when a line refused to follow the table; the caller then puts the table back.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // E_FAIL when no strip listed the table; it has left the table container all the same.
    HRESULT DeleteFromModel() override;

private:
    CUGOTerminal* m_pTable;
};
