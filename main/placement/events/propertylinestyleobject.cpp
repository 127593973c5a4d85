#include "main/placement/events/propertylinestyleobject.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/process.h"

namespace {

const QString kCaption = QStringLiteral("Параметры линии");
constexpr std::int32_t kLineStyleClass = 5;

CPropertyLineStyleObject* g_pCurrentLineStyleObject = nullptr;

} // namespace

CPropertyLineStyleObject::~CPropertyLineStyleObject()
{
    if (g_pCurrentLineStyleObject == this)
        g_pCurrentLineStyleObject = nullptr;
    m_sHelpTopic.clear();
    m_pStyleControl = nullptr;
    m_pPage = nullptr;
}

CPropertyLineStyleObject* CPropertyLineStyleObject::Current()
{
    return g_pCurrentLineStyleObject;
}

int CPropertyLineStyleObject::Show(Draxon::IApplication* pApplication, std::int32_t nStyle)
{
    g_pCurrentLineStyleObject = this;
    if (Attach(pApplication) == 0 || !m_pPropertyManager)
        return 0;
    try {
        m_pPropertyManager->SetCaption(kCaption);
        m_pPropertyManager->SetOptions(2, 1);
        if (!m_pPanels)
            return 0;
        m_pPage = m_pPanels->AddPage(kCaption);
        if (m_pPage) {
            m_pPage->SetSwitches(true, true);
            m_pStyleControl = m_pPage->AddControl(kStyleControlKind);
            m_pStyleControl->SetOption(true);
            ConfigureControl(m_pStyleControl, kStyleControl, kStyleControl, 0, 0, true, true,
                             false);
            m_nLineStyle = nStyle;
            ShowStyle();
        }
        return 1;
    } catch (const CVXError&) {
        return 0;
    }
}

void CPropertyLineStyleObject::ShowStyle()
{
    if (!m_pStyleControl)
        return;
    m_pStyleControl->SetText(2, dr2dStyleName(kLineStyleClass, m_nLineStyle));
    m_pStyleControl->SetValue(QVariant::fromValue(std::uint32_t(m_nLineStyle)));
}

std::int32_t CPropertyLineStyleObject::CurrentControlStyle() const
{
    return m_pStyleControl ? std::int32_t(m_pStyleControl->Value().toUInt()) : 0;
}

bool CPropertyLineStyleObject::OnEvent2(Draxon::IPropertyControl* pControl)
{
    if (!pControl || pControl->Id() != kStyleControl || !m_pStyleControl)
        return true;
    bool bOk = false;
    const std::uint32_t nStyle = m_pStyleControl->Value().toUInt(&bOk);
    if (!bOk)
        throw CVXError(Draxon::errHostArgument, QStringLiteral("Стиль линии не является числом"));
    m_nLineStyle = std::int32_t(nStyle);
    ShowStyle();
    return true;
}

bool CPropertyLineStyleObject::OnEvent7(std::int32_t)
{
    if (!m_sHelpTopic.isEmpty())
        VXWin::CProcess::OpenDocument(m_sHelpTopic);
    return true;
}

bool CPropertyLineStyleObject::OnEvent8(Draxon::IPropertyControl* pControl, std::int32_t)
{
    if (pControl && pControl->Id() == kStyleControl && m_pStyleControl)
        CurrentControlStyle();
    return true;
}

bool CPropertyLineStyleObject::OnEvent9(Draxon::IPropertyControl* pControl, std::int32_t nValue)
{
    return OnEvent8(pControl, nValue);
}

bool CPropertyLineStyleObject::OnEvent1(std::int32_t)
{
    return true;
}

bool CPropertyLineStyleObject::OnEvent3(Draxon::IPropertyPage*, std::int32_t)
{
    return true;
}

bool CPropertyLineStyleObject::OnEvent4(std::int32_t, std::int32_t*, bool*)
{
    return true;
}

bool CPropertyLineStyleObject::OnEvent5()
{
    return true;
}

bool CPropertyLineStyleObject::OnEvent6()
{
    return true;
}

void CPropertyLineStyleObject::OnUserControlEvent1(std::int32_t, Draxon::IPropertyControl*, void*)
{
}

void CPropertyLineStyleObject::OnUserControlEvent2(std::int32_t) {}

int CPropertyLineStyleObject::CallBackP(int nCommand, double*, double*, double*, void*, void*,
                                        int nDynamic)
{
    if (nDynamic == 0 && nCommand == -1 && g_pCurrentLineStyleObject)
        g_pCurrentLineStyleObject->CurrentControlStyle();
    return 1;
}
