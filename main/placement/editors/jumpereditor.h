#pragma once

// The editor of a jumper: its end points and its two connection points follow the host object,
// and on deletion it releases its points and leaves its container.

#include "main/placement/editors/ugobaseeditor.h"

class CJumper;

class CJumperEditor : public CUGOBaseEditor
{
public:
    explicit CJumperEditor(CJumper* pJumper) : m_pJumper(pJumper) {}

    CUGOBase* GetUGO() const override;
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT DeleteFromModel() override;

private:
    CJumper* m_pJumper;
};
