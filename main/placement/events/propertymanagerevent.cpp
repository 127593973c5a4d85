#include "main/placement/events/propertymanagerevent.h"

#include "main/placement/events/applicationevent.h"
#include "main/placement/events/propertymanagerobject.h"
#include "platform/draxon/ipropertymanager.h"

namespace {

Draxon::IPropertyControl* ControlArg(const QVariantList& a)
{
    return a[0].value<Draxon::IPropertyControl*>();
}

} // namespace

// A row that forwards to the panel object; TRUE once the panel object is gone.
#define VX_FORWARD(call)                                                                           \
    [](BaseEvent& sink, [[maybe_unused]] const QVariantList& a) {                                  \
        CPropertyManagerObject* o = static_cast<CPropertyManagerEvent&>(sink).Target();            \
        return o ? (call) : true;                                                                  \
    }

CPropertyManagerEvent::CPropertyManagerEvent(Draxon::IPropertyManager* pSource,
                                             CPropertyManagerObject* pTarget)
    : BaseEvent(Draxon::kPropertyManagerEventIid, pSource, nullptr, -1), m_pTarget(pTarget)
{
}

CPropertyManagerEvent::~CPropertyManagerEvent()
{
    if (m_pTarget)
        m_pTarget->SinkGone();
}

const std::vector<BaseEvent::SHandlerRow>& CPropertyManagerEvent::Handlers() const
{
    const auto control = EventArgumentType<Draxon::IPropertyControl*>();
    const auto page = EventArgumentType<Draxon::IPropertyPage*>();
    static const std::vector<SHandlerRow> rows{
        {1, {QMetaType::Int}, VX_FORWARD(o->OnEvent1(a[0].toInt()))},
        {2, {control}, VX_FORWARD(o->OnEvent2(ControlArg(a)))},
        {3,
         {page, QMetaType::Int},
         VX_FORWARD(o->OnEvent3(a[0].value<Draxon::IPropertyPage*>(), a[1].toInt()))},
        {4,
         {QMetaType::Int, QMetaType::VoidStar, QMetaType::VoidStar},
         VX_FORWARD(o->OnEvent4(a[0].toInt(), static_cast<std::int32_t*>(a[1].value<void*>()),
                                static_cast<bool*>(a[2].value<void*>())))},
        {5, {}, VX_FORWARD(o->OnEvent5())},
        {6, {}, VX_FORWARD(o->OnEvent6())},
        {7, {QMetaType::Int}, VX_FORWARD(o->OnEvent7(a[0].toInt()))},
        {8, {control, QMetaType::Int}, VX_FORWARD(o->OnEvent8(ControlArg(a), a[1].toInt()))},
        {9, {control, QMetaType::Int}, VX_FORWARD(o->OnEvent9(ControlArg(a), a[1].toInt()))},
    };
    return rows;
}
