// The specification descriptions of a 2D drawing and their objects.

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"

namespace Draxon {

CSpecDescription CDocument::SpecDescription(int nIndex) const
{
    if (nIndex < 0 || nIndex >= SpecDescriptionCount())
        throw CVXError(errHostArgument,
                       QStringLiteral("Нет описания спецификации с номером %1").arg(nIndex));
    return m_specDescriptions[std::size_t(nIndex)];
}

int CDocument::AddSpecDescription(const CSpecDescription& description)
{
    RequireGraphic();
    m_specDescriptions.push_back(description);
    m_nActiveSpecDescription = SpecDescriptionCount() - 1;
    m_bModified = true;
    return m_nActiveSpecDescription;
}

void CDocument::SetSpecLinkedDocument(int nIndex, const QString& sPath)
{
    RequireOpen();
    SpecDescription(nIndex);
    m_specDescriptions[std::size_t(nIndex)].sLinkedDocument = sPath;
    m_bModified = true;
}

void CDocument::ReplaceSpecDescriptions(std::vector<CSpecDescription> descriptions, int nActive)
{
    m_specDescriptions = std::move(descriptions);
    m_nActiveSpecDescription = nActive;
}

int CDocument::AddSpecObject(int nDescription, std::int32_t nSection)
{
    RequireOpen();
    SpecDescription(nDescription);
    auto& objects = m_specDescriptions[std::size_t(nDescription)].objects;
    objects.push_back({nSection, {}, 0, 0});
    m_bModified = true;
    return int(objects.size()) - 1;
}

const CSpecObject& CDocument::SpecObject(int nDescription, int nObject) const
{
    SpecDescription(nDescription);
    const auto& objects = m_specDescriptions[std::size_t(nDescription)].objects;
    if (nObject < 0 || nObject >= int(objects.size()))
        throw CVXError(errHostArgument,
                       QStringLiteral("Нет объекта спецификации с номером %1").arg(nObject));
    return objects[std::size_t(nObject)];
}

void CDocument::SetSpecColumn(int nDescription, int nObject, std::int32_t nColumn,
                              const QString& sText)
{
    RequireOpen();
    if (nColumn < specFormat || nColumn > specDesignation)
        throw CVXError(errHostArgument, QStringLiteral("Нет колонки типа %1").arg(nColumn));
    if (nColumn == specPosition)
        throw CVXError(errHostArgument, QStringLiteral("Номер позиции задаёт система"));
    SpecObject(nDescription, nObject);
    m_specDescriptions[std::size_t(nDescription)].objects[std::size_t(nObject)].columns[nColumn] =
        sText;
    m_bModified = true;
}

std::uint32_t CDocument::UpdateSpecObject(int nDescription, int nObject)
{
    RequireOpen();
    SpecObject(nDescription, nObject);
    CSpecObject& object =
        m_specDescriptions[std::size_t(nDescription)].objects[std::size_t(nObject)];
    const auto name = object.columns.find(specName);
    if (object.nReference == 0 && IsSpecSection(object.nSection) &&
        name != object.columns.end() && !name->second.isEmpty())
        object.nReference = m_pApplication->NewReference();
    // Positions run through the accepted objects in their order.
    int nPosition = 0;
    for (CSpecObject& each : m_specDescriptions[std::size_t(nDescription)].objects)
        if (each.nReference != 0)
            each.columns[specPosition] = QString::number(++nPosition);
    m_bModified = true;
    return object.nReference;
}

std::vector<int> CDocument::SpecObjectsOfSelection(int nDescription) const
{
    SpecDescription(nDescription);
    std::vector<int> found;
    const auto& objects = m_specDescriptions[std::size_t(nDescription)].objects;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].nLeader != 0 && m_selection.contains(objects[i].nLeader))
            found.push_back(int(i));
    return found;
}

void CDocument::AttachSpecLeader(int nDescription, int nObject, std::uint32_t nLeader)
{
    RequireOpen();
    SpecObject(nDescription, nObject);
    CSpecObject& object =
        m_specDescriptions[std::size_t(nDescription)].objects[std::size_t(nObject)];
    const CDrawObject* pLeader = FindObject(nLeader);
    if (!pLeader || !pLeader->Exists() || pLeader->Type() != EObjType::PositionLeader)
        throw CVXError(errHostArgument, QStringLiteral("Объект не позиционная линия выноски"));
    if (object.nReference == 0)
        throw CVXError(errHostState, QStringLiteral("Объект спецификации не принят"));
    object.nLeader = nLeader;
    m_bModified = true;
}

IDrawingObject* CDocument::DrawNewObject(EObjType eType)
{
    RequireGraphic();
    if (eType != EObjType::PositionLeader)
        throw CVXError(errHostArgument, QStringLiteral("Тип объекта нельзя нарисовать: %1")
                                            .arg(static_cast<int>(eType)));
    QPointF arrow;
    QPointF shelf;
    if (!RequestPoint(QStringLiteral("Укажите точку выноски"), arrow) ||
        !RequestPoint(QStringLiteral("Укажите положение полки"), shelf))
        return nullptr;
    CObjectData data;
    data.eType = EObjType::PositionLeader;
    data.points = {arrow, shelf};
    data.dHeight = 3.5;
    return AddObject(data);
}

} // namespace Draxon
