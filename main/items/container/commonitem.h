#pragma once

// A component item with its description and its item container. The item holds one use of its
// description for as long as it refers to it, and gives it back to the project's description
// container of that class.

#include "main/items/container/commoncontaineritembase.h"
#include "main/items/container/commonitembase.h"

template <class D, class C>
class CCommonItem : public CCommonItemBase, public CCommonContainerItemBase<C>
{
public:
    using Description = D;

    CCommonItem(std::uint32_t nID, D* pDescription, C* pContainer)
        : CCommonItemBase(nID), m_pDescription(pDescription), m_pContainer(pContainer)
    {
        if (m_pDescription)
            m_pDescription->AddRef();
    }

    // The copy takes its own use of the description and is in no container until it is added.
    CCommonItem(const CCommonItem& other)
        : CCommonItemBase(other), CCommonContainerItemBase<C>(other),
          m_pDescription(other.m_pDescription), m_pContainer(other.m_pContainer)
    {
        if (m_pDescription)
            m_pDescription->AddRef();
    }
    CCommonItem& operator=(const CCommonItem&) = delete;

    ~CCommonItem() override { GiveBack(m_pDescription); }

    void SetID(std::uint32_t nID) override
    {
        if (C* pStore = this->GetItemContainer())
            pStore->ChangeKey(static_cast<typename C::Item*>(this), nID);
        CCommonItemBase::SetID(nID);
    }

    // The kind code of the item's container.
    std::uint32_t GetKind() const override { return m_pContainer ? m_pContainer->GetKind() : 0; }

    virtual void SetDescription(D* pDescription)
    {
        D* pPrevious = m_pDescription;
        m_pDescription = pDescription;
        if (m_pDescription)
            m_pDescription->AddRef();
        GiveBack(pPrevious);
    }

    D* GetDescription() const noexcept { return m_pDescription; }
    C* GetContainer() const noexcept { return m_pContainer; }

private:
    void GiveBack(D* pDescription)
    {
        if (!pDescription || !m_pContainer)
            return;
        if (auto* pDescriptions = m_pContainer->GetDescriptionContainer())
            pDescriptions->Release(pDescription->GetGUID());
    }

    D* m_pDescription;
    C* m_pContainer;
};
