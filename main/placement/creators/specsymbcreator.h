#pragma once

// Places the symbols that stand on a connection line: ground and frame-connection symbols at the
// ends of simple lines and buses, cord and cable marks on group lines. A run takes points until
// the user cancels; the same rules set a symbol again at a line end moved or pasted.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/creators/phantomrequest.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CCrossRefUGOBase;
class CGraphSheet;
class CLineBase;

class CSpecSymbCreator
{
public:
    CSpecSymbCreator() = default;
    CSpecSymbCreator(const CSpecSymbCreator&) = delete;
    CSpecSymbCreator& operator=(const CSpecSymbCreator&) = delete;
    virtual ~CSpecSymbCreator() = default;

    // Points until the user cancels, one symbol tried at each; the symbol of the last try
    // (null when it made none, or when no point was taken).
    CCrossRefUGOBase* Run(Draxon::IDocument* pDocument, const QString& sPrompt, std::int32_t nKind);
    // The symbol of the creator's kind at the point on the active sheet, or null; refusals are
    // told only with bShowMessages.
    CCrossRefUGOBase* CreateAt(CDPoint point, bool bShowMessages);
    // A symbol at the start or end of the line, with the stored direction code; true when set.
    bool CreateAtLineEnd(Draxon::IDocument* pDocument, CGraphSheet* pSheet, CLineBase* pLine,
                         bool bAtStart, std::int32_t nKind, std::int32_t nDirection,
                         bool bShowMessages);

    // The phantom of the kind, relative to the cursor.
    static std::vector<SPhantomStroke> Phantom(std::int32_t nKind, double dCableMarkRadius);
    // The document's cable-mark size: a number from 2 to 100, else 6.
    static double CableMarkRadius(const CGraphSheet* pSheet);

    Draxon::IDocument* m_pDocument = nullptr;
    std::int32_t m_nKind = 0;
    // Set once a symbol stayed in the model.
    bool m_bCreated = false;
};
