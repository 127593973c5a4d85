#pragma once

// The editor of the clamp-number and wire-number table of a potential-node symbol: it follows
// the host, and a host deletion detaches it from its symbol, which goes too when its point no
// longer needs it.

#include "main/placement/editors/editorbase.h"

class CMCTablePoint;

class CMCTablePointEditor : public CEditorBase
{
public:
    explicit CMCTablePointEditor(CMCTablePoint* pTable) : m_pTable(pTable) {}

    CMCTablePoint* GetTablePoint() const { return m_pTable; }

    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CMCTablePoint* m_pTable;
};
