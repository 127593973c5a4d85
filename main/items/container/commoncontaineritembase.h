#pragma once

// Back-pointer of a stored object to the container that holds it. Only the containers set it,
// when they store an object; a copy of a stored object is in no container.

template <class K, class T>
class CCommonContainer;
template <class P>
class CCommonContainerPointer;

template <class C>
class CCommonContainerItemBase
{
public:
    using Container = C;

    C* GetItemContainer() const noexcept { return m_pItemContainer; }

protected:
    CCommonContainerItemBase() = default;
    CCommonContainerItemBase(const CCommonContainerItemBase&) noexcept {}
    CCommonContainerItemBase& operator=(const CCommonContainerItemBase&) noexcept { return *this; }
    ~CCommonContainerItemBase() = default;

private:
    template <class, class>
    friend class CCommonContainer;
    template <class>
    friend class CCommonContainerPointer;

    C* m_pItemContainer = nullptr;
};
