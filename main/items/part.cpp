#include "main/items/part.h"

#include "main/items/apparatus.h"

CESurface* CPart::FindProjectRecord() const
{
    return m_pApparatus ? m_pApparatus->GetSurface() : nullptr;
}
