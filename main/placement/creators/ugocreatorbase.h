#pragma once

// The base of the symbol creators: the symbol's description loaded from the component database
// into a project, and the point request whose phantom is the description drawn with the chosen
// orientation.

#include "main/nets/geometry/dpoint.h"

#include <QUuid>

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CUE3DContainer;
class CUGOBase;
class CUGOE3Description;

class CUGOCreatorBase
{
public:
    CUGOCreatorBase() = default;
    CUGOCreatorBase(const CUGOCreatorBase&) = delete;
    CUGOCreatorBase& operator=(const CUGOCreatorBase&) = delete;

    // The symbol made from the chosen description at a point the user fixes, or null.
    virtual CUGOBase* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                             const QUuid& symbolGUID, bool bConditional,
                             std::int32_t nReserved) = 0;
    virtual ~CUGOCreatorBase() = default;

    // The description, loaded into the container first when needed; null (after the database's
    // error was shown) when it cannot be loaded.
    static CUGOE3Description* LoadDescription(CUE3DContainer& descriptions, const QUuid& guid);
    // -1 when the user fixed a point (rounded into point), 0 when the user cancelled. Throws
    // CVXError when the host gives the request no process.
    static int RequestPoint(Draxon::IDocument* pDocument, CUGOE3Description& description,
                            CDPoint& point, std::int32_t nOrientation);
};
