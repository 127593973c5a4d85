#pragma once

// The sheath of a wiring harness, with its length.

#include "main/items/container/commonbundleitem.h"
#include "main/items/sheathdescription.h"

class CSheathContainer;

class CSheath : public CCommonBundleItem<CSheathDescription, CSheathContainer>
{
public:
    using CCommonBundleItem::CCommonBundleItem;
    CSheath(const CSheath& other) : CCommonBundleItem(other) { m_dLength = other.m_dLength; }

    bool IsDefault() const
    {
        return GetDescription() && GetDescription()->GetGUID() == kDefaultSheathGUID;
    }

    void LoadRecord(CProjectLoadStruct& ls, QUuid& descriptionGUID)
    {
        CCommonBundleItem::LoadRecord(ls, descriptionGUID);
        ReadValue(ls.m_stream, m_dLength);
    }
    void Save(omemstream& out) const
    {
        CCommonBundleItem::Save(out);
        WriteValue(out, m_dLength);
    }
};
