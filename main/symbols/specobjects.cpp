#include "main/symbols/specobjects.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/oicontainer.h"
#include "main/items/ugoe7container.h"
#include "main/project/project.h"
#include "main/project/sheete7.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/ugoe7.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/win/messagebox.h"

#include <map>

namespace {

constexpr std::int32_t kSurfaceViewKind = 21;
constexpr std::int32_t kApparatusViewKind = 31;
// Objects nearer than this to the pointed position are candidates for the leader.
constexpr double kLeaderSearchRadius = 100.0;

void Warn(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Предупреждение"),
                                    VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                    GetDraxonMainWindow());
}

QString QuantityText(const QVariant& quantity)
{
    return quantity.typeId() == QMetaType::Double || quantity.typeId() == QMetaType::Float
               ? QString::number(quantity.toDouble(), 'g', 15)
               : QString::number(quantity.toInt());
}

void TakeDescription(const CCommonItemDescription* pDescription, CSpecObjectTexts& texts)
{
    texts.nSection = SpecSection(pDescription);
    if (!pDescription)
        return;
    texts.sFullName = SpecFullName(*pDescription);
    texts.sDocumentName = pDescription->m_strDocumentName;
    texts.sDocumentForm = pDescription->m_strDocumentForm;
}

bool IsTyped(const CCommonItemDescription* pDescription)
{
    return pDescription && pDescription->m_nKind != -1;
}

// What the selection shows: views of one apparatus or strip, or one surface view.
struct CSelected
{
    CUGOE7* pImage = nullptr;
    CESurface* pSurface = nullptr;
};

bool IsSameOwner(const CUGOE7& first, const CUGOE7& other)
{
    if (first.GetApparatus() && other.GetApparatus())
        return first.GetApparatus()->GetFullBCO().IsEqual(other.GetApparatus()->GetFullBCO());
    // A strip has no full designation: its views go together only with views of itself.
    return !first.GetApparatus() && !other.GetApparatus() &&
           first.GetTerminal() == other.GetTerminal();
}

std::optional<CSelected> ReadSelection(CProject& project, Draxon::IDocument* pDocument)
{
    const std::vector<Draxon::IDrawingObject*> selection = pDocument->Selection();
    if (selection.empty()) {
        Warn(QStringLiteral(
            "Для создания объекта спецификации\n должны быть выделены графические объекты"));
        return std::nullopt;
    }
    CSelected selected;
    std::int32_t nFirstKind = 0;
    for (const Draxon::IDrawingObject* pObject : selection) {
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(pObject->Reference(), &nKind);
        if (nID == 0)
            continue;
        if (nKind != kSurfaceViewKind && nKind != kApparatusViewKind) {
            Warn(QStringLiteral("Выбран недопустимый графический объект!"));
            return std::nullopt;
        }
        if (nFirstKind != 0 && nFirstKind != nKind) {
            Warn(QStringLiteral("Нельзя вместе выбирать графику видов аппарата и поверхности!"));
            return std::nullopt;
        }
        if (nKind == kSurfaceViewKind) {
            if (nFirstKind != 0) {
                Warn(QStringLiteral("Нельзя вместе выбирать графику разных видов поверхности!"));
                return std::nullopt;
            }
            const CESurfView* pView = project.GetEComponents().GetViewByID(nID);
            if (!pView || !pView->GetSurface())
                continue;
            selected.pSurface = pView->GetSurface();
        } else {
            CUGOE7* pImage = project.GetUGOE7Container().Find(nID);
            if (!pImage)
                continue;
            if (nFirstKind == 0) {
                selected.pImage = pImage;
            } else if (!IsSameOwner(*selected.pImage, *pImage)) {
                Warn(QStringLiteral("Выбрана графика видов разных аппаратов!"));
                return std::nullopt;
            }
        }
        nFirstKind = nKind;
    }
    if (nFirstKind == 0) {
        Warn(QStringLiteral("Не указана графика вида аппарата или поверхности!"));
        return std::nullopt;
    }
    return selected;
}

// The texts of a strip's view: its type, or the first typed clamp of a strip made of clamps.
bool StripTexts(const CTerminal& strip, CSpecObjectTexts& texts, bool& bOfClamps)
{
    if (IsTyped(strip.GetDescription())) {
        TakeDescription(strip.GetDescription(), texts);
        texts.sNote = strip.GetFullMark(false);
        return true;
    }
    for (const CClamp* pClamp : strip.GetClampsSorted(false))
        if (IsTyped(pClamp->GetDescription())) {
            TakeDescription(pClamp->GetDescription(), texts);
            texts.sNote = pClamp->GetStripMark(true, true);
            // Clamps count one by one only by flags the strips do not have yet.
            texts.quantity = 1;
            bOfClamps = true;
            return true;
        }
    Warn(QStringLiteral("Создание для общего вида клеммника объекта спецификации невозможно!\n"
                        "Для успешного выполнения операции выберите тип клеммника или его "
                        "клеммы из базы данных."));
    return false;
}

COtherItem* SurfaceItem(CProject& project, const CESurface& surface)
{
    return surface.m_nProductItemID ? project.GetOIContainer().Find(surface.m_nProductItemID)
                                    : nullptr;
}

void SurfaceTexts(CProject& project, const CESurface& surface, CSpecObjectTexts& texts)
{
    const COtherItem* pItem = SurfaceItem(project, surface);
    const COIDescription* pDescription = pItem ? pItem->GetDescription() : nullptr;
    if (pDescription && !pDescription->GetGUID().isNull())
        texts.nSection = SpecSection(pDescription);
    else
        texts.nSection = surface.m_nProductKind >= 0 ? 5 * surface.m_nProductKind + 5 : 30;
    texts.sDocumentName = surface.m_sDesignation;
    texts.sFullName = surface.m_sSpecName.isEmpty() ? surface.m_sName : surface.m_sSpecName;
    texts.sDocumentForm = surface.m_sFormat;
    texts.sNote = surface.m_sPLMDesignation;
}

void SetColumn(Draxon::IDocument* pDocument, int nDescription, int nObject,
               std::int32_t nColumn, const QString& sText)
{
    dr2dSetSpecColumn(pDocument, nDescription, nObject, nColumn, sText);
}

// A new leader drawn by the user, or one the user points at; 0 when there is none. bStop: the
// user drew something that is no leader, which ends the command.
std::uint32_t AskLeader(Draxon::IDocument* pDocument, int nDescription, int nObject,
                        bool& bStop)
{
    using namespace VXWin;
    const EMsgResult eAnswer = CMessageBoxService::Show(
        QStringLiteral("Создать новую линию выноски,\nиначе подключить существующую?"),
        QStringLiteral("Вопрос"), EMsgButtons::YesNo, EMsgIcon::Question, 0,
        GetDraxonMainWindow());
    if (eAnswer == EMsgResult::Yes) {
        const std::uint32_t nLeader =
            dr2dNewObject(pDocument, std::int32_t(Draxon::EObjType::PositionLeader));
        Draxon::IDrawingObject* pLeader = nLeader ? pDocument->Object(nLeader) : nullptr;
        if (!pLeader || pLeader->Type() != Draxon::EObjType::PositionLeader) {
            bStop = true;
            return 0;
        }
        Draxon::CObjectData data = pLeader->Data();
        data.sText = dr2dSpecColumn(pDocument, nDescription, nObject, Draxon::specPosition);
        pLeader->SetData(data);
        return nLeader;
    }
    QPointF point;
    while (pDocument->RequestPoint(QStringLiteral("Укажите линию выноски"), point)) {
        const Draxon::IDrawingObject* pNearest =
            pDocument->NearestObject(point, kLeaderSearchRadius);
        if (pNearest && pNearest->Type() == Draxon::EObjType::PositionLeader)
            return pNearest->Reference();
        CMessageBoxService::Show(QStringLiteral("Объект не позиционная линия выноски!"),
                                 QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0,
                                 GetDraxonMainWindow());
    }
    return 0;
}

void AddApparatusAccessories(Draxon::IDocument* pDocument, int nDescription,
                             std::uint32_t nLeader, const QString& sZone,
                             const CAccessoryIndex& index, const CApparatus& apparatus)
{
    std::vector<CApparatus*> nested;
    apparatus.AppendNestedApparatus(nested);
    // Nested apparatus of one type make one object, in the order the types first appear.
    std::vector<std::vector<const CApparatus*>> groups;
    std::map<QUuid, std::size_t> byType;
    for (const CApparatus* pNested : nested) {
        const CAppDescription* pType = pNested->GetDescription();
        const QUuid key = pType ? pType->GetGUID() : QUuid();
        const auto [it, bNew] = byType.try_emplace(key, groups.size());
        if (bNew)
            groups.emplace_back();
        groups[it->second].push_back(pNested);
    }
    for (const auto& group : groups) {
        CSpecObjectTexts texts;
        TakeDescription(group.front()->GetDescription(), texts);
        texts.sNote = group.front()->GetFullBCO().GetFullText();
        texts.sZone = sZone;
        texts.quantity = int(group.size());
        AddSpecObject(pDocument, nDescription, nLeader, texts);
    }
    std::vector<CCommonItemBase*> items;
    index.CollectAccessories(apparatus, items);
    for (const CApparatus* pNested : nested)
        index.CollectAccessories(*pNested, items);
    AddSpecObjects(pDocument, nDescription, nLeader, sZone, CollectSpecRecords(items, 30));
}

} // namespace

void AddSpecObject(Draxon::IDocument* pDocument, int nDescription, std::uint32_t nLeader,
                   const CSpecObjectTexts& texts)
{
    using namespace Draxon;
    const int nObject = dr2dAddSpecObject(pDocument, nDescription, texts.nSection);
    SetColumn(pDocument, nDescription, nObject, specName, texts.sFullName);
    SetColumn(pDocument, nDescription, nObject, specDocument, texts.sDocumentName);
    SetColumn(pDocument, nDescription, nObject, specFormat, texts.sDocumentForm);
    SetColumn(pDocument, nDescription, nObject, specQuantity, QuantityText(texts.quantity));
    if (!texts.sNote.isEmpty())
        SetColumn(pDocument, nDescription, nObject, specDesignation, texts.sNote);
    if (!texts.sZone.isEmpty())
        SetColumn(pDocument, nDescription, nObject, specZone, texts.sZone);
    if (dr2dUpdateSpecObject(pDocument, nDescription, nObject) == 0)
        return;
    if (nLeader != 0)
        dr2dAttachSpecLeader(pDocument, nDescription, nObject, nLeader);
    dr2dUpdateSpecObject(pDocument, nDescription, nObject);
}

void AddSpecObjects(Draxon::IDocument* pDocument, int nDescription, std::uint32_t nLeader,
                    const QString& sZone, const std::vector<CSpecRecord>& records)
{
    for (const CSpecRecord& record : records) {
        CSpecObjectTexts texts;
        texts.nSection = record.nSection;
        texts.sFullName = record.sFullName;
        texts.sDocumentName = record.sDocumentName;
        texts.sDocumentForm = record.sDocumentForm;
        texts.sNote = record.sNote;
        texts.sZone = sZone;
        texts.quantity = record.nCountFlag == 1 ? QVariant(record.nMergeCount) : record.quantity;
        AddSpecObject(pDocument, nDescription, nLeader, texts);
    }
}

void CreateSpecObjectsFromSelection(CSheetE7& sheet, Draxon::IDocument* pDocument)
{
    using namespace Draxon;
    CProject* pProject = sheet.GetProject();
    if (!pProject || !pDocument)
        return;
    const std::optional<CSelected> selected = ReadSelection(*pProject, pDocument);
    if (!selected)
        return;

    if (dr2dActiveSpecDescription(pDocument) < 0)
        CSheetE7::LinkSpecDescription(QString());
    const int nDescription = dr2dActiveSpecDescription(pDocument);

    CSpecObjectTexts texts;
    bool bOfClamps = false;
    const CApparatus* pApparatus = nullptr;
    const CTerminal* pStrip = nullptr;
    if (const CUGOE7* pImage = selected->pImage) {
        texts.sZone = pImage->GetZone();
        pApparatus = pImage->GetApparatus();
        pStrip = pApparatus ? nullptr : pImage->GetTerminal();
        if (pApparatus) {
            TakeDescription(pApparatus->GetDescription(), texts);
            texts.sNote = pApparatus->GetFullBCO().GetFullText();
        } else if (!pStrip || !StripTexts(*pStrip, texts, bOfClamps)) {
            return;
        }
    } else {
        SurfaceTexts(*pProject, *selected->pSurface, texts);
    }

    int nObject = -1;
    if (pDocument->CurrentObject() != 0) {
        const std::vector<int> objects = dr2dSpecObjectsOfSelection(pDocument, nDescription);
        if (!objects.empty())
            nObject = objects.front();
    }
    if (nObject < 0)
        nObject = dr2dAddSpecObject(pDocument, nDescription, texts.nSection);
    SetColumn(pDocument, nDescription, nObject, specName, texts.sFullName);
    SetColumn(pDocument, nDescription, nObject, specDocument, texts.sDocumentName);
    if (bOfClamps)
        SetColumn(pDocument, nDescription, nObject, specQuantity, QuantityText(texts.quantity));
    if (!texts.sDocumentForm.isEmpty())
        SetColumn(pDocument, nDescription, nObject, specFormat, texts.sDocumentForm);
    if (!texts.sNote.isEmpty())
        SetColumn(pDocument, nDescription, nObject, specDesignation, texts.sNote);
    if (!texts.sZone.isEmpty())
        SetColumn(pDocument, nDescription, nObject, specZone, texts.sZone);
    if (dr2dUpdateSpecObject(pDocument, nDescription, nObject) == 0)
        return;

    bool bStop = false;
    const std::uint32_t nLeader = AskLeader(pDocument, nDescription, nObject, bStop);
    if (bStop)
        return;
    dr2dUpdateSpecObject(pDocument, nDescription, nObject);
    if (nLeader != 0) {
        dr2dAttachSpecLeader(pDocument, nDescription, nObject, nLeader);
        dr2dUpdateSpecObject(pDocument, nDescription, nObject);
    }

    const CAccessoryIndex index(*pProject);
    if (pApparatus) {
        AddApparatusAccessories(pDocument, nDescription, nLeader, texts.sZone, index,
                                *pApparatus);
    } else if (pStrip) {
        // The clamps of a strip are listed by a flag the strips do not have yet.
        AddSpecObjects(pDocument, nDescription, nLeader, texts.sZone,
                       CollectSpecRecords(index.FindStripAccessories(*pStrip), 30));
    } else if (const COtherItem* pItem = SurfaceItem(*pProject, *selected->pSurface)) {
        std::vector<CCommonItemBase*> items;
        index.CollectAccessories(*pItem, items);
        AddSpecObjects(pDocument, nDescription, nLeader, texts.sZone,
                       CollectSpecRecords(items, SpecSection(pItem->GetDescription())));
    }
}
