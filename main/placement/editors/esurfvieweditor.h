#pragma once

// The editor of a view of a mounting surface: its drawing follows the model, and a host
// deletion removes the view from its surface.

#include "main/placement/editors/editorbase.h"

class CESurfView;

class CESurfViewEditor : public CModelDrawnEditor
{
public:
    explicit CESurfViewEditor(CESurfView* pView) : m_pView(pView) {}
    ~CESurfViewEditor() override = default;

    HRESULT CompleteEdit(std::int32_t nMode) override;
    // A view number outside 1 to 6 is left to the surface, which ignores it.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CESurfView* m_pView;
};
