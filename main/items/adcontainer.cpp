#include "main/items/adcontainer.h"

#include "main/items/appdescription.h"
#include "main/items/kindrow.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

bool CADContainer::LoadItem(CProjectLoadStruct& ls)
{
    CAppDescription description;
    const bool bRead = description.Load(ls);
    if (ls.m_stream.fail())
        return false;
    if (!bRead) {
        ls.m_messages.push_back(QStringLiteral("Описание аппарата %1 пропущено: запись базы данных "
                                               "компонентов не найдена.")
                                    .arg(description.GetFullName()));
        return false;
    }
    if (Find(description.GetGUID()))
        return false;
    if (const int nCode = AddWithReferences(description)) {
        ls.m_messages.push_back(QStringLiteral("Описание аппарата %1 пропущено: описания его "
                                               "изображений не загружены (код %2).")
                                    .arg(description.GetFullName())
                                    .arg(nCode));
        return false;
    }
    return true;
}

int CADContainer::AddWithReferences(const CAppDescription& description)
{
    Add(description);
    return 0;
}

QUuid CADContainer::AddNewDescription()
{
    CAppDescription description;
    const QUuid guid = description.InitNewWithDefaultPart();
    if (!guid.isNull())
        AddWithReferences(description);
    return guid;
}

QUuid CADContainer::AddNewDescriptionForSymbols(
    const QString& strName, const std::vector<const CUGOE3Description*>& symbols)
{
    CAppDescription description;
    const QUuid guid = description.InitNewForSymbols(strName, symbols);
    if (!guid.isNull())
        AddWithReferences(description);
    return guid;
}

QString CADContainer::FindRecordIDByOKP(const QString& strCode)
{
    try {
        const auto pRows =
            OpenRows(QStringLiteral("SELECT ID FROM RECORDS WHERE OKP = ?"), {strCode});
        return pRows->IsEOF() ? QString() : pRows->GetValue(0).toString();
    } catch (const CVXError&) {
        return {};
    }
}
