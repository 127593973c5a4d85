#pragma once

// Container of the project's component items (apparatus, cables, lugs, sheaths, fasteners, other
// items). Each item kind has its own identifier counter in the project.

#include "main/items/container/commoncontainer.h"
#include "main/items/container/commondescriptioncontainer.h"

class CProject;

// The project's next identifier of a kind.
std::uint32_t NewItemID(CProject& project, std::uint32_t nKind);

template <class T>
class CCommonItemContainer : public CCommonContainer<std::uint32_t, T>
{
public:
    using Description = typename T::Description;

    explicit CCommonItemContainer(std::uint32_t nKind) : m_nKind(nKind) {}
    // Items give their description uses back through this container while they are destroyed.
    ~CCommonItemContainer() override { this->ClearItems(); }

    std::uint32_t GetKind() const noexcept { return m_nKind; }

    // Stores a new item with a fresh identifier of this kind; null while the container has no
    // project.
    virtual T* CreateItem(Description* pDescription)
    {
        CProject* pProject = this->GetOwner();
        if (!pProject)
            return nullptr;
        const T item(NewItemID(*pProject, m_nKind), pDescription,
                     static_cast<typename T::Container*>(this));
        return this->Add(item);
    }

    CCommonDescriptionContainer<Description>* GetDescriptionContainer() const
    {
        CProject* pProject = this->GetOwner();
        return pProject ? ProjectDescriptionContainer<Description>(*pProject) : nullptr;
    }

private:
    std::uint32_t m_nKind;
};
