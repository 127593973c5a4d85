#pragma once

// The editor of a sheet's zone partition: its drawing follows the model, and a host deletion
// removes it from the enclosure model.

#include "main/placement/editors/editorbase.h"

class CZonePartition;

class CZonePartitionEditor : public CModelDrawnEditor
{
public:
    explicit CZonePartitionEditor(CZonePartition* pPartition) : m_pPartition(pPartition) {}
    ~CZonePartitionEditor() override = default;

    // Both read the partition's own host object, whatever the reference.
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CZonePartition* m_pPartition;
};
