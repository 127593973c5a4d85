#pragma once

// The editor of an apparatus or strip view on a placement sheet. Deleting a view that is not a
// copy also deletes its copies, each through "WM_DELETE_UGOE7" once the host call is over: the
// message carries the key of a CDeleteViewWork, and a copy that is gone by then is skipped.

#include "main/placement/editors/editorbase.h"

class CUGOE7;

// The copy of a view that waits for its deletion.
struct CDeleteViewWork
{
    std::uint32_t nViewID = 0;
};

class CUGOE7Editor : public CModelDrawnEditor
{
public:
    explicit CUGOE7Editor(CUGOE7* pView) : m_pView(pView) {}
    ~CUGOE7Editor() override = default;

    // Both read the view's own host object, whatever the reference.
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    // E_FAIL when the container did not hold the view.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CUGOE7* m_pView;
};
