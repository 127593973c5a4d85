#include "main/enclosures/esurface.h"
#include "main/nets/rccontainer.h"

void CRCContainer::SaveSurfaceFlags(std::vector<CESurface*>& surfaces)
{
    m_savedSurfaceFlags.clear();
    for (CESurface* pSurface : surfaces)
        if (pSurface)
            m_savedSurfaceFlags.emplace(std::uint8_t(pSurface->m_bTerminals ? 1 : 0), pSurface);
    surfaces.clear();
}

void CRCContainer::ClearSurfaceFlags()
{
    for (const auto& [nFlag, pSurface] : m_savedSurfaceFlags)
        pSurface->m_bTerminals = false;
}

void CRCContainer::RestoreSurfaceFlags()
{
    for (const auto& [nFlag, pSurface] : m_savedSurfaceFlags)
        pSurface->m_bTerminals = nFlag != 0;
    m_savedSurfaceFlags.clear();
}
