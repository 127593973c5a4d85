#pragma once

// The editor of an axis of a zone partition: its drawing follows the model, and a host deletion
// removes it from the enclosure model.

#include "main/placement/editors/editorbase.h"

class CZPAxis;

class CZPAxisEditor : public CModelDrawnEditor
{
public:
    explicit CZPAxisEditor(CZPAxis* pAxis) : m_pAxis(pAxis) {}

    // Both read the axis's own host object, whatever the reference.
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CZPAxis* m_pAxis;
};
