#include "main/placement/events/applicationevent.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/placement/events/documentevent.h"
#include "main/placement/events/layoutevents.h"
#include "main/placement/events/object2devent.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::int32_t kSheetType = 1;
constexpr std::int32_t kFragmentType = 2;

bool ReturnsTrue(BaseEvent&, const QVariantList&)
{
    return true;
}

bool IsDrawingType(std::int32_t nType)
{
    return nType == kSheetType || nType == kFragmentType;
}

// The host's application interface as it was handed over, else the one the library found.
Draxon::IApplication* HostApplication()
{
    return g_pHostApplicationObject ? g_pHostApplicationObject : CDA::GetDraxonApplication();
}

} // namespace

ApplicationEvent::ApplicationEvent(Draxon::IConnectionPoints* pSource)
    : BaseEvent(Draxon::kApplicationEventIid, pSource, nullptr, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& ApplicationEvent::Handlers() const
{
    static const auto attach = [](BaseEvent& sink, const QVariantList& a) {
        return static_cast<ApplicationEvent&>(sink).AttachToDocument(
            a[0].value<Draxon::IDocument*>(), a[1].toInt());
    };
    static const std::vector<SHandlerRow> rows{
        {1, {EventArgumentType<Draxon::IDocument*>(), QMetaType::Int}, attach},
        {3, {EventArgumentType<Draxon::IDocument*>(), QMetaType::Int}, attach},
        {6, {QMetaType::Int}, &ReturnsTrue},
        {7, {}, &ReturnsTrue},
    };
    return rows;
}

bool ApplicationEvent::AttachToDocument(Draxon::IDocument* pDocument, std::int32_t nDocumentType)
{
    if (!pDocument)
        return true;
    CProjectManagerState& manager = CProjectManagerState::Instance();
    if (!manager.m_bExists || manager.IsHidden() || !manager.m_bAttachPending)
        return true;
    manager.m_bAttachPending = false;
    AdviseDocumentEvents(pDocument);
    if (IsDrawingType(nDocumentType)) {
        AdviseStampEvent(pDocument->StampEvents(), pDocument);
        // The layout sheets are those of the host's active document.
        Draxon::IApplication* pApp = CDA::GetDraxonApplication();
        if (Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr)
            AdviseLayoutSheetsEvent(pActive->LayoutSheetEvents(), pDocument);
        AdviseSelectMngEvent(pDocument, nDocumentType);
        AdviseObject2DEvent(pDocument, 0);
        ApplyToolBarSet();
    }
    return true;
}

LibraryManagerEvent::LibraryManagerEvent(Draxon::IConnectionPoints* pSource)
    : BaseEvent(Draxon::kLibraryManagerEventIid, pSource, nullptr, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& LibraryManagerEvent::Handlers() const
{
    static const std::vector<SHandlerRow> rows{
        {2, {EventArgumentType<Draxon::ILibrary*>()}, &ReturnsTrue},
        {3,
         {EventArgumentType<Draxon::ILibrary*>()},
         [](BaseEvent& sink, const QVariantList& a) {
             return static_cast<LibraryManagerEvent&>(sink).CanUnloadLibrary(
                 a[0].value<Draxon::ILibrary*>());
         }},
        {4, {EventArgumentType<Draxon::ILibrary*>()}, &ReturnsTrue},
    };
    return rows;
}

bool LibraryManagerEvent::CanUnloadLibrary(Draxon::ILibrary* pLibrary)
{
    if (!pLibrary || pLibrary->FileName() != CHostLibraryInfo::GetLibraryPath() ||
        CProjectContainer::Instance().GetProjectManagerWindow() == 0)
        return true;
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Нельзя выгрузить библиотеку!\nСначала закройте проекты и диалог "
                       "менеджера проектов."),
        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::None);
    return false;
}

SelectMngEvent::SelectMngEvent(Draxon::IConnectionPoints* pSource,
                               const Draxon::IDocument* pDocument)
    : BaseEvent(Draxon::kSelectMngEventIid, pSource, pDocument, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& SelectMngEvent::Handlers() const
{
    static const std::vector<SHandlerRow> rows{
        // The host's selection event carries the selected object's reference.
        {1, {QMetaType::UInt}, &ReturnsTrue},
        {3, {}, &ReturnsTrue},
    };
    return rows;
}

int AdviseApplicationEvent()
{
    if (FindEventSink(Draxon::kApplicationEventIid, nullptr, -1))
        return 1;
    Draxon::IApplication* pApp = HostApplication();
    auto* pSink = CreateEventSink<ApplicationEvent>(pApp ? &pApp->Events() : nullptr);
    return pSink->Connect() != 0 ? 1 : 0;
}

int AdviseLibraryManagerEvent(Draxon::ILibraryManager* pLibraryManager)
{
    if (FindEventSink(Draxon::kLibraryManagerEventIid, nullptr, -1))
        return 1;
    auto* pSink = CreateEventSink<LibraryManagerEvent>(pLibraryManager ? &pLibraryManager->Events()
                                                                       : nullptr);
    return pSink->Connect() != 0 ? 1 : 0;
}

int AdviseSelectMngEvent(Draxon::IDocument* pDocument, std::int32_t nDocumentType)
{
    if (!pDocument || FindEventSink(Draxon::kSelectMngEventIid, pDocument, -1))
        return 0;
    if (nDocumentType == -1) {
        Draxon::IApplication* pApp = HostApplication();
        Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr;
        nDocumentType = pActive ? std::int32_t(pActive->Kind()) : 0;
    }
    if (!IsDrawingType(nDocumentType))
        return 0;
    Draxon::IConnectionPoints* pSelection = pDocument->SelectionManager();
    if (!pSelection)
        return 0;
    AdviseDocumentEvents(pDocument);
    if (FindEventSink(Draxon::kSelectMngEventIid, pDocument, -1))
        return 1;
    auto* pSink = CreateEventSink<SelectMngEvent>(pSelection, pDocument);
    return pSink->Connect() != 0 ? 1 : 0;
}

void ApplyToolBarSet()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (Draxon::IDocument* pActive = pApp ? pApp->ActiveDocument() : nullptr)
        pActive->ApplyToolBarSet(QStringLiteral("Voltrix_ToolBarSet"));
}
