#include "main/placement/creators/ugocreatorbase.h"

#include "main/compdb/dbconnectionsettings.h"
#include "main/entry/host/cda.h"
#include "main/placement/creators/placementrequest.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/pointpairrecord.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

namespace {

constexpr std::int32_t kCarriedPhantom = 1;

// Signalled while the symbol's point request runs.
class CInsertingSignal
{
public:
    CInsertingSignal() : m_pEvent(VXWin::CNamedEvent::Open(QStringLiteral("VXInsertingUGOEvent")))
    {
        if (m_pEvent)
            m_pEvent->Set();
    }
    ~CInsertingSignal()
    {
        if (m_pEvent)
            m_pEvent->Reset();
    }
    CInsertingSignal(const CInsertingSignal&) = delete;
    CInsertingSignal& operator=(const CInsertingSignal&) = delete;

private:
    std::unique_ptr<VXWin::CNamedEvent> m_pEvent;
};

} // namespace

CUGOE3Description* CUGOCreatorBase::LoadDescription(CUE3DContainer& descriptions, const QUuid& guid)
{
    if (const int nCode = descriptions.LoadDescription(guid); nCode != 0) {
        VXWin::CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                        GetDraxonMainWindow());
        return nullptr;
    }
    return descriptions.Find(guid);
}

int CUGOCreatorBase::RequestPoint(Draxon::IDocument* pDocument, CUGOE3Description& description,
                                  CDPoint& point, std::int32_t nOrientation)
{
    CPlacementRequest request(pDocument);
    CPointPairRecord drawing;
    InitPointPairRecord(drawing);
    drawing.basePoint = CDPoint();
    drawing.nOrientation = nOrientation;
    drawing.bMakeGroup = true;
    drawing.bAddToGroup = true;
    description.DrawInActiveDocument(pDocument, drawing);
    request.SetPhantom(kCarriedPhantom, pDocument->Object(drawing.nGroup));
    if (!request.Process())
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет процесса запроса точки"));
    request.Start(QString(), true, nullptr);
    bool bFixed = false;
    {
        const CInsertingSignal inserting;
        point = CDPoint();
        bFixed = request.Run(point);
    }
    request.Finish();
    return bFixed ? -1 : 0;
}
