#include "main/placement/events/layoutevents.h"

#include "main/project/projectcontainer.h"
#include "main/project/sheetwork.h"
#include "main/projmanager/managermessages.h"
#include "platform/draxon/idocument.h"

namespace {

bool SheetUpdate(BaseEvent&, const QVariantList&)
{
    PostSheetUpdate();
    return true;
}

} // namespace

LayoutSheetsEvent::LayoutSheetsEvent(Draxon::IConnectionPoints* pLayoutSheets,
                                     const Draxon::IDocument* pDocument)
    : BaseEvent(Draxon::kLayoutSheetsEventIid, pLayoutSheets, pDocument, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& LayoutSheetsEvent::Handlers() const
{
    // Each event names the sheet it concerns; the update reads them all.
    static const std::vector<SHandlerRow> rows{
        {1, {QMetaType::Int}, &SheetUpdate},
        {2, {QMetaType::Int}, &SheetUpdate},
        {3, {QMetaType::Int}, &SheetUpdate},
    };
    return rows;
}

StampEvent::StampEvent(Draxon::IConnectionPoints* pStamp, const Draxon::IDocument* pDocument)
    : BaseEvent(Draxon::kStampEventIid, pStamp, pDocument, -1)
{
}

const std::vector<BaseEvent::SHandlerRow>& StampEvent::Handlers() const
{
    static const std::vector<SHandlerRow> rows{
        {2,
         {QMetaType::Bool},
         [](BaseEvent& sink, const QVariantList& a) {
             return !a[0].toBool() || SheetUpdate(sink, a);
         }},
    };
    return rows;
}

void PostSheetUpdate()
{
    const auto hManager = VXWin::HWnd(CProjectContainer::Instance().GetProjectManagerWindow());
    if (hManager == 0)
        return;
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet();
    // Each message names the sheet by its own entry, which its handler takes.
    for (const PMMessages::EMessage message :
         {PMMessages::kUpdateSheetFormats, PMMessages::kUpdateGraphSheet})
        VXWin::PostMessage(hManager, PMMessages::Number(message), PutSheetWork(pSheet), 0);
}

bool AdviseLayoutSheetsEvent(Draxon::IConnectionPoints* pLayoutSheets,
                             const Draxon::IDocument* pDocument)
{
    if (!pLayoutSheets || !pDocument)
        return false;
    if (FindEventSink(Draxon::kLayoutSheetsEventIid, pDocument, -1))
        return true;
    return CreateEventSink<LayoutSheetsEvent>(pLayoutSheets, pDocument)->Connect() != 0;
}

bool AdviseStampEvent(Draxon::IConnectionPoints* pStamp, const Draxon::IDocument* pDocument)
{
    if (!pStamp || !pDocument)
        return false;
    if (FindEventSink(Draxon::kStampEventIid, pDocument, -1))
        return true;
    return CreateEventSink<StampEvent>(pStamp, pDocument)->Connect() != 0;
}
