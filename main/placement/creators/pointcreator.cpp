#include "main/placement/creators/pointcreator.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/draxontypes.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::int32_t kCarriedPhantom = 1;

bool HasConnectionPointAt(CProject& project, CGraphSheet* pSheet, CDPoint at)
{
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    project.GetLContainer().GetPointContainer()->FindAtPoint(query);
    const bool bFound = query.pFoundPoint != nullptr;
    FreePointQuery(query);
    return bFound;
}

} // namespace

bool CPointCreator::GetPoint(Draxon::IDocument* pDocument, const QString& sPrompt,
                             CDPoint& point)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    if (!pDocument || !pSheet)
        return false;
    CPlacementRequest request(pDocument);
    Draxon::CObjectData circle;
    circle.eType = Draxon::EObjType::Circle;
    circle.style.nLineStyle = 1;
    circle.points = {QPointF(0, 0)};
    circle.dRadius = 1;
    request.SetPhantomDrawing(kCarriedPhantom, {circle});
    if (!request.Start(sPrompt, false, nullptr))
        return false;

    CProject& project = *pSheet->GetProject();
    CLContainer& lines = project.GetLContainer();
    for (;;) {
        point = CDPoint();
        if (!request.Run(point))
            return false;
        std::vector<CLineBase*> through;
        lines.GetLinesThroughPoint(pSheet, point, through);
        lines.CheckMarkingConflict(pSheet, point, point, false, false);
        bool bChassis = false;
        int nGround = 0;
        std::vector<CLineBase*> checked = through;
        lines.DetectCrossRefSymbols(checked, bChassis, nGround);
        if (bChassis && nGround != 0) {
            if (Draxon::IDraxonObject* pHost = GetDraxonObject())
                pHost->Message(QStringLiteral("Нельзя объединять потенциальные узлы содержащие "
                                              "символы заземления и соединения с корпусом."));
            break;
        }
        if (HasConnectionPointAt(project, pSheet, point)) {
            if (project.GetCrossRefContainer().HasCrossRefOrSpecSymbolAtPoint(point, pSheet) &&
                through.size() >= 2)
                m_bAccepted = true;
            else
                VXWin::CMessageBoxService::Show(QStringLiteral("Точку нельзя установить"),
                                                QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                                VXWin::EMsgIcon::Warning, 0,
                                                GetDraxonMainWindow());
            break;
        }
        if (through.size() >= 2) {
            m_bAccepted = true;
            break;
        }
    }
    request.Finish();
    if (m_bAccepted)
        lines.WarnMergedDifferentMarkings();
    else
        lines.ResetMergeState();
    return true;
}
