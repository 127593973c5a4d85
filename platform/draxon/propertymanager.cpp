#include "platform/draxon/propertymanager.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <algorithm>

namespace Draxon {

void CPropertyControl::SetId(std::int32_t nId)
{
    m_nId = nId;
    m_manager.Changed();
}

void CPropertyControl::SetOption(bool bOn)
{
    m_bOption = bOn;
    m_manager.Changed();
}

void CPropertyControl::SetSwitches(bool b1, bool b2, bool b3)
{
    m_switches = {b1, b2, b3};
    m_manager.Changed();
}

void CPropertyControl::SetText(int nIndex, const QString& sText)
{
    if (nIndex < 0 || nIndex > 2)
        throw CVXError(errHostArgument, QStringLiteral("Нет текста %1 у элемента").arg(nIndex));
    m_texts[nIndex] = sText;
    m_manager.Changed();
}

QString CPropertyControl::Text(int nIndex) const
{
    return nIndex >= 0 && nIndex <= 2 ? m_texts[nIndex] : QString();
}

void CPropertyControl::SetValue(const QVariant& value)
{
    m_value = value;
    m_manager.Changed();
}

void CPropertyPage::SetSwitches(bool b1, bool b2)
{
    m_switches = {b1, b2};
    m_manager.Changed();
}

IPropertyControl* CPropertyPage::AddControl(std::int32_t nKind)
{
    m_controls.push_back(std::make_unique<CPropertyControl>(m_manager, nKind));
    m_manager.Changed();
    return m_controls.back().get();
}

IPropertyControl* CPropertyPage::Control(int nIndex)
{
    return nIndex >= 0 && nIndex < ControlCount() ? m_controls[std::size_t(nIndex)].get() : nullptr;
}

IPropertyControl* CPropertyPage::ControlById(std::int32_t nId)
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(),
                                 [nId](const auto& p) { return p->Id() == nId; });
    return it == m_controls.end() ? nullptr : it->get();
}

void CPropertyManager::SetCaption(const QString& sCaption)
{
    m_sCaption = sCaption;
    Changed();
}

void CPropertyManager::SetOptions(std::int32_t nFirst, std::int32_t nSecond)
{
    m_options = {nFirst, nSecond};
    Changed();
}

IPropertyPage* CPropertyManager::AddPage(const QString& sCaption)
{
    std::erase_if(m_pages, [&](const auto& pPage) { return pPage->Caption() == sCaption; });
    m_pages.push_back(std::make_unique<CPropertyPage>(*this, sCaption));
    Changed();
    return m_pages.back().get();
}

IPropertyPage* CPropertyManager::PageAt(int nIndex)
{
    return nIndex >= 0 && nIndex < PageCount() ? m_pages[std::size_t(nIndex)].get() : nullptr;
}

bool CPropertyManager::ChangeControl(std::int32_t nId, const QVariant& value)
{
    for (auto& pPage : m_pages)
        if (IPropertyControl* pControl = pPage->ControlById(nId)) {
            pControl->SetValue(value);
            Fire(2, {QVariant::fromValue(pControl)});
            return true;
        }
    return false;
}

bool CPropertyManager::Fire(std::int32_t nDispId, const QVariantList& arguments)
{
    return m_sinks.Fire(kPropertyManagerEventIid, nDispId, arguments);
}

void CPropertyManager::Clear()
{
    m_pages.clear();
    m_sCaption.clear();
    Changed();
}

void CPropertyManager::Changed() const
{
    if (m_observer)
        m_observer();
}

} // namespace Draxon
