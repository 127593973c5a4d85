#include "main/placement/events/propertymanagerobject.h"

#include "main/placement/events/propertymanagerevent.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"

#include <map>

CPropertyManagerObject::~CPropertyManagerObject()
{
    if (m_pSink) {
        m_pSink->ForgetTarget();
        m_pSink->Detach();
    }
    m_pPanels = nullptr;
    m_pPropertyManager = nullptr;
}

int CPropertyManagerObject::Attach(Draxon::IApplication* pApplication)
{
    if (!pApplication)
        return 0;
    try {
        m_pPropertyManager = pApplication->PropertyManager();
        if (!m_pPropertyManager)
            return 0;
        if (m_pSink) {
            m_pSink->ForgetTarget();
            m_pSink->Detach();
            m_pSink = nullptr;
        }
        auto* pSink = CreateEventSink<CPropertyManagerEvent>(m_pPropertyManager, this);
        if (pSink->Connect() != 0)
            m_pSink = pSink;
        m_pPanels = m_pPropertyManager;
        return 1;
    } catch (const CVXError&) {
        return 0;
    }
}

void CPropertyManagerObject::ConfigureControl(Draxon::IPropertyControl* pControl, std::int32_t nId,
                                              std::uint32_t nString1, std::uint32_t nString2,
                                              std::uint32_t nString3, bool b1, bool b2, bool b3)
{
    pControl->SetId(nId);
    pControl->SetSwitches(b1, b2, b3);
    const std::uint32_t strings[] = {nString1, nString2, nString3};
    for (int i = 0; i < 3; ++i)
        pControl->SetText(i, LoadLibraryString(strings[i]));
}

QString CPropertyManagerObject::LoadLibraryString(std::uint32_t nId)
{
    // The library's strings that its panels show.
    static const std::map<std::uint32_t, QString> strings{
        {61718, QStringLiteral("Сти&ль")},
    };
    const auto it = strings.find(nId);
    return it == strings.end() ? QString() : it->second.left(511);
}
