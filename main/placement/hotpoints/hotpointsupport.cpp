#include "main/placement/hotpoints/hotpointsupport.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace HotPointSupport {

namespace {

// The library's own module, where its cursors come from.
int g_nModuleTag = 0;

} // namespace

std::uint32_t EditedObjectID(std::int32_t nKey)
{
    const std::uint32_t nReference = CRuntimeInterfaceFactory::EditedReference();
    return nReference ? FindAttributeValue(nReference, nKey, 0) : 0;
}

CProject* ActiveProject()
{
    return CProjectContainer::Instance().GetActiveProject();
}

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

void ReportMissing(int nNumber, bool bNoOwner)
{
    VXWin::CMessageBoxService::Show(QStringLiteral("Внутренняя ошибка № %1.").arg(nNumber),
                                    QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0,
                                    bNoOwner ? VXWin::HWnd{} : GetDraxonMainWindow());
}

void Fill(Draxon::SHotPoint& record, const CDPoint& point, std::int32_t nCursor)
{
    record.x = point.x;
    record.y = point.y;
    record.szHint = "";
    record.nCursor = nCursor;
    record.hModule = &g_nModuleTag;
}

} // namespace HotPointSupport
