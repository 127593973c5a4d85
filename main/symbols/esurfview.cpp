#include "main/symbols/esurfview.h"

#include "main/symbols/zonepartition.h"

CESurfView::CESurfView(std::uint32_t nID, CGraphSheet* pSheet, CESurface* pSurface,
                       std::uint32_t nViewNumber)
    : CMacroObject(kKind, nID, pSheet), m_pSurface(pSurface), m_nViewNumber(nViewNumber)
{
}

CESurfView::~CESurfView() = default;
