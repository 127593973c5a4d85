#pragma once

// The base of the symbol creators: the insertion command's loop over the symbol choice, the
// symbol's description loaded from the component database into a project, the point request
// whose phantom is the description drawn with the chosen orientation, and the insertion of a
// description as plain graphics outside the model.

#include "main/nets/geometry/dpoint.h"

#include <QUuid>

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CUE3DContainer;
class QWidget;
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

    // The insertion command on the active circuit, connection or mounting sheet: the symbol
    // choice, then Create for each chosen symbol while the choice is to stay open. The symbol
    // created last, or null.
    CUGOBase* Run();

    // The description, loaded into the container first when needed; null (after the database's
    // error was shown) when it cannot be loaded.
    static CUGOE3Description* LoadDescription(CUE3DContainer& descriptions, const QUuid& guid);
    // -1 when the user fixed a point (rounded into point), 0 when the user cancelled. Throws
    // CVXError when the host gives the request no process.
    static int RequestPoint(Draxon::IDocument* pDocument, CUGOE3Description& description,
                            CDPoint& point, std::int32_t nOrientation);
    // Draws the description at the point, with the texts the user gives its fields, as library
    // graphics that no model object stands behind.
    static void InsertConditional(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  const CDPoint& point, CUGOE3Description& description);

    // The orientation code new symbols start with.
    static std::int32_t DefaultOrientation();
    // The project-manager window as the parent of the dialogs, null while it is closed.
    static QWidget* ProjectManagerWidget();
    static void HideProjectManager();
};
