#pragma once

// The drawing request with which graphics are drawn into the host: where and how, which parts
// are drawn, and the host references that the drawing hands back.

#include "main/items/textfields/textfieldvaluedb.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/objectparserdb.h"

#include <map>
#include <optional>

// A holder's text-field values by field name; several values may share a name (an address
// reference and its wire types).
using CTextFieldValueMap = std::multimap<QString, CTextFieldValueDB*>;

struct CPointPairRecord
{
    std::uint32_t nObjectId = 0;
    CDPoint basePoint;
    std::int32_t nOrientation = 0;
    CDPoint viewAnchor;
    std::optional<CFontSettings> font;
    CTextPointList textPoints;
    CTextFieldValueMap* pValues = nullptr;
    CDPoint textOffset;
    std::uint32_t nGroup = 0;
    double dTextHeight = 0.0; // measured while drawing
    std::uint32_t nExisting = 0;
    std::int16_t nMacroType = 0;
    std::uint32_t nMacro = 0;

    bool bMakeMacro = false;
    bool bMakeGroup = false;
    bool bAddToGroup = false;
    bool bTagAlways = false;
    bool bDrawGraphics = true;
    bool bDrawTexts = true;
    bool bDrawMarkers = false;
    bool bNew = false;
    bool bUpdate = false;
    bool bHighlight = false;
};

// A new request: only the graphics and the text fields are drawn.
void InitPointPairRecord(CPointPairRecord& request);
