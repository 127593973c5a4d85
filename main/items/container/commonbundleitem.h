#pragma once

// Base of the items that bundle wires: cables and sheaths, with their length in millimetres.

#include "main/items/container/commonnonappitem.h"

template <class D, class C>
class CCommonBundleItem : public CCommonNonAppItem<D, C>
{
public:
    using CCommonNonAppItem<D, C>::CCommonNonAppItem;

    void AssignFields(const CCommonBundleItem& other)
    {
        CCommonNonAppItem<D, C>::AssignFields(other);
        m_dLength = other.m_dLength;
    }

    double GetLength() const noexcept { return m_dLength; }
    void SetLength(double dLength) noexcept { m_dLength = dLength; }

protected:
    double m_dLength = 0.0;
};
