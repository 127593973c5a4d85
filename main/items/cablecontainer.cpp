#include "main/items/cablecontainer.h"

#include "libs/shared/sorting.h"
#include "main/project/project.h"

QString CCableContainer::NewNumber()
{
    QString strPrefix =
        GetOwner() ? GetOwner()->GetSettings().m_values.GetStringValue(21) : QString();
    const QString strTemplate = strPrefix;
    int nStart = CSorting::GetNumber(strTemplate, strPrefix);
    if (nStart == 0)
        nStart = 1;
    RefreshNumbers();
    if (!m_bFreeValid || strPrefix != m_strFreePrefix || nStart != m_nFreeStart) {
        m_strFreePrefix = strPrefix;
        m_nFreeStart = nStart;
        m_nNextFree = nStart;
        m_bFreeValid = true;
    }
    for (int n = m_nNextFree;; ++n) {
        QString strNumber = QString::asprintf("%d", n).prepend(strPrefix);
        if (!m_numbers.contains(strNumber)) {
            m_nNextFree = n;
            return strNumber;
        }
    }
}

bool CCableContainer::NumberExists(const QString& strNumber)
{
    RefreshNumbers();
    return m_numbers.contains(strNumber);
}

void CCableContainer::RefreshNumbers()
{
    if (m_bNumbersValid && m_nNumbered == GetCount())
        return;
    m_numbers.clear();
    for (const CCable& cable : *this)
        ++m_numbers[cable.GetNumber()];
    m_nNumbered = GetCount();
    m_bNumbersValid = true;
    m_bFreeValid = false;
}

CCable* CCableContainer::FindByNumber(const QString& strNumber)
{
    for (CCable& cable : *this)
        if (cable.GetNumber() == strNumber)
            return &cable;
    return nullptr;
}

CCable* CCableContainer::CreateItem(CCableDescription* pDescription)
{
    // The new cable's number joins an index that was complete without it.
    CCable* pCable = CNonAppItemContainer::CreateItem(pDescription);
    if (pCable && m_bNumbersValid && m_nNumbered + 1 == GetCount()) {
        ++m_numbers[pCable->GetNumber()];
        m_nNumbered = GetCount();
    }
    return pCable;
}
