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
    for (int n = nStart;; ++n) {
        const QString strNumber = QString::asprintf("%d", n).prepend(strPrefix);
        if (!NumberExists(strNumber))
            return strNumber;
    }
}

bool CCableContainer::NumberExists(const QString& strNumber)
{
    if (!m_bNumbersValid || m_nNumbered != GetCount()) {
        m_numbers.clear();
        for (const CCable& cable : *this)
            ++m_numbers[cable.GetNumber()];
        m_nNumbered = GetCount();
        m_bNumbersValid = true;
    }
    return m_numbers.contains(strNumber);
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
    const bool bIndexed = m_bNumbersValid && m_nNumbered == GetCount();
    CCable* pCable = CNonAppItemContainer::CreateItem(pDescription);
    if (pCable && bIndexed) {
        ++m_numbers[pCable->GetNumber()];
        m_nNumbered = GetCount();
    }
    return pCable;
}
