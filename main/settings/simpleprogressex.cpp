#include "main/settings/simpleprogressex.h"

#include "platform/draxon/dapi2d5/dapi2d5.h"

namespace {

// What the host does with the text of a start or a stop: it puts it in the status bar.
constexpr std::int32_t kShowText = 1;

} // namespace

CSimpleProgressEx::~CSimpleProgressEx()
{
    Stop(QString());
}

void CSimpleProgressEx::Start(std::int32_t nMinimum, std::int32_t nMaximum, const QString& sText)
{
    if (m_bEnabled)
        dr2dStartProgress(nMinimum, nMaximum, &sText, kShowText);
}

void CSimpleProgressEx::SetPos(std::int32_t nPos, const QString& sText, bool bShowText)
{
    if (m_bEnabled)
        dr2dSetProgressPos(nPos, &sText, bShowText);
}

void CSimpleProgressEx::Stop(const QString& sText)
{
    if (m_bEnabled)
        dr2dStopProgress(&sText, kShowText);
}
