#include "main/settings/simpleprogress.h"

void CSimpleProgress::SetPos(std::int32_t nPos)
{
    m_nPos = nPos;
}
