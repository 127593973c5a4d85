#include "libs/geditor/textparam.h"

#include "libs/geditor/drawmng.h"

namespace VX_GEditor {

CGTextParam::CGTextParam()
{
    const GLogFont font = CGDrawMng::s_ftTextBCO.GetLogFont();
    m_bBold = font.lfWeight == 700;
    m_nItalic = font.lfItalic;
    m_nUnderline = font.lfUnderline;
    m_nHeight = font.lfHeight;
    m_nWidth = font.lfWidth;
    m_strFont = font.lfFaceName;
}

unsigned int CGTextParam::GetTextAlign() const
{
    switch (m_nHAlignment) {
    case GHA_CENTER:
        return TA_CENTER;
    case GHA_RIGHT:
        return TA_RIGHT;
    default:
        return TA_LEFT;
    }
}

} // namespace VX_GEditor
