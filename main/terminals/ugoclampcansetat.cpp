#include "main/terminals/ugoclampcansetat.h"

#include "main/entry/host/cda.h"
#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idraxonobject.h"

#include <set>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

} // namespace

bool CanSetClampSymbolAt(const CUGOClampContainer& clamps, CGraphSheet* pSheet, CDPoint& point,
                         std::int32_t nClampID)
{
    CProject* pProject = clamps.GetOwner();
    if (!pProject || !pSheet)
        return false;
    CPContainer& points = pProject->GetPContainer();
    const CConPoint* pPoint = FindConPointAt(points, pSheet, point);
    std::vector<CLineBase*> lines;
    if (pPoint) {
        lines = pPoint->GetLines();
    } else {
        pProject->GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
        if (lines.empty())
            return false;
        if (lines.size() == 1) {
            const CLineBase& line = *lines.front();
            if (!line.IsFarFromEnd(point, true))
                point = line.GetStart();
            else if (!line.IsFarFromEnd(point, false))
                point = line.GetEnd();
        }
    }
    const CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    for (const CLineBase* pLine : lines) {
        if (pLine->GetLineKind() != CLineBase::kSimple)
            return false;
        for (const std::uint32_t nEnd : {1u, 0u}) {
            const CDPoint& end = nEnd == 1 ? pLine->GetStart() : pLine->GetEnd();
            if (Coincide(end, point) && symbols.FindCrossRef(nEnd, pLine))
                return false;
        }
    }
    if (!pPoint && lines.size() > 1) {
        // Lines joined here would merge a node holding a ground symbol with one holding a
        // frame symbol.
        std::set<std::uint32_t> grounded, framed;
        for (const CLineBase* pLine : lines)
            if (const CPU* pNode = LineNode(pLine)) {
                if (symbols.HasKindOnNet(pNode, CCrossRefUGOSpecSymb::kGround))
                    grounded.insert(pNode->GetID());
                if (symbols.HasKindOnNet(pNode, CCrossRefUGOSpecSymb::kChassis))
                    framed.insert(pNode->GetID());
            }
        for (const std::uint32_t nGround : grounded)
            for (const std::uint32_t nFrame : framed)
                if (nGround != nFrame) {
                    if (Draxon::IDraxonObject* pHost = GetDraxonObject())
                        pHost->Message(QStringLiteral(
                            "Нельзя объединять потенциальные узлы содержащие символы заземления "
                            "и соединения с корпусом."));
                    return false;
                }
    }
    const CUGOClamp* pClamp = clamps.FindUGOClampAt(pSheet, point);
    return !pClamp || (nClampID != -1 && std::int32_t(pClamp->GetID()) == nClampID);
}
