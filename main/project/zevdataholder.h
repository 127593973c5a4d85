#pragma once

// Base of the project's PLC data holders: the PLC data class itself, with the project that
// owns it.

class CProject;

template <class TData>
class CZEVDataHolder : public TData
{
public:
    CProject* GetOwner() const { return m_pOwner; }
    void SetOwner(CProject* pOwner) { m_pOwner = pOwner; }

private:
    CProject* m_pOwner = nullptr;
};
