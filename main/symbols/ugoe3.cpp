#include "main/symbols/ugoe3.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/partdescription.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/documentsetting.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/notyet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symbols/ugoe3parts.h"
#include "main/tables/clampfieldkinds.h"
#include "platform/core/vxerror.h"

namespace {

// The settings of the cross-reference text, by their number in the settings table (documents
// and projects keep them in slots of their own).
constexpr std::int32_t kShowCrossReference = 17;
constexpr std::int32_t kShowSheetNumber = 20;
constexpr std::int32_t kShowZoneNumber = 21;
constexpr std::int32_t kReferencesPerLine = 22;
constexpr std::int32_t kReferenceType = 23;
constexpr std::int32_t kShowDocumentDesignation = 68;

// The symbol writes its designation as a system text, shown whatever the settings say.
constexpr std::int32_t kSystemText = CTextFieldValueDB::KIND_CHANNEL_ADDRESS;

const QString& DesignationKind()
{
    static const QString sKind = ClampFieldKinds()[4].sName;
    return sKind;
}

CProject* ProjectOf(const CUGOE3Container* pOwner)
{
    return pOwner ? pOwner->GetOwner() : nullptr;
}

std::int32_t ProjectSetting(const CProject* pProject, std::int32_t nID)
{
    if (pProject) {
        const CPS::CSettings& values = pProject->GetSettings().m_values;
        if (const int nSlot = values.FindIntSlot(nID); nSlot >= 0)
            return values.GetIntValue(nSlot);
    }
    return IntSettingRow(nID).m_nDefault;
}

} // namespace

CUGOE3::CUGOE3(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
               CUGOE3Container* pOwner)
    : CUGOOnSheet(kKindIndex, nID, ProjectOf(pOwner), pSheet, point), m_pOwner(pOwner)
{
    const CProject* pProject = GetProject();
    const auto setting = [&](std::int32_t nID) {
        return pSheet ? DocumentSetting(pSheet, nID) : ProjectSetting(pProject, nID);
    };
    m_bShowCrossReference = setting(kShowCrossReference) != 0;
    m_bShowDocumentDesignation = setting(kShowDocumentDesignation) != 0;
    m_bShowSheetNumber = setting(kShowSheetNumber) != 0;
    m_bShowZoneNumber = setting(kShowZoneNumber) != 0;
    m_nReferenceType = setting(kReferenceType);
    m_nReferencesPerLine = setting(kReferencesPerLine);
}

void CUGOE3::SetID(std::uint32_t nID)
{
    if (CUGOE3Container* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOOnSheet::SetID(nID);
}

CUGOE3Description* CUGOE3::FindDescription(const QUuid& guid)
{
    return FindCachedDescription(GetProject(), kKindIndex, guid);
}

std::uint32_t CUGOE3::Rebuild(Draxon::IDocument* pDocument)
{
    const std::uint32_t nReference = CUGOOnSheet::Rebuild(pDocument);
    if (m_pOwner)
        m_pOwner->RemoveWaiting(GetID());
    return nReference;
}

std::unique_ptr<CUGOImplementation> CUGOE3::Clone() const
{
    auto pClone = std::make_unique<CUGOE3>(GetID(), GetSheet(), GetBasePoint(), m_pOwner);
    pClone->SetDescription(GetDescription());
    pClone->CopyValues(*this);
    return pClone;
}

void CUGOE3::CopyValues(const CUGOE3& other)
{
    CopyImplementationFrom(other);
    CopyOnSheetFrom(other);
    StoreDesignation(other.m_Designation);
    m_bShowCrossReference = other.m_bShowCrossReference;
    m_nReferencesPerLine = other.m_nReferencesPerLine;
    m_bShowSheetNumber = other.m_bShowSheetNumber;
    m_bShowZoneNumber = other.m_bShowZoneNumber;
    m_bShowDocumentDesignation = other.m_bShowDocumentDesignation;
    m_nReferenceType = other.m_nReferenceType;
    m_pImage = other.m_pImage;
}

void CUGOE3::Assign(const CUGOE3& other)
{
    const CBCO own = m_Designation;
    CopyValues(other);
    StoreDesignation(own);
    if (m_pOwner)
        m_pOwner->SetDesignation(*this, other.m_Designation, false);
}

void CUGOE3::StoreDesignation(const CBCO& designation)
{
    m_Designation = designation;
    NotifyContainer();
}

void CUGOE3::NotifyContainer()
{
    if (CUGOE3Container* pContainer = GetItemContainer())
        pContainer->OnSymbolChanged(*this);
}

void CUGOE3::PlaceChanged()
{
    if (CUGOE3Container* pContainer = GetItemContainer())
        pContainer->OnSymbolPlaceChanged(*this);
}

const CTextPointRecords& CUGOE3::SetDescription(CUGOE3Description* pDescription)
{
    const CTextPointRecords& points = CUGOOnSheet::SetDescription(pDescription);
    NotifyContainer();
    return points;
}

QUuid CUGOE3::GetImageGUID() const
{
    return m_pImage ? m_pImage->GetID() : QUuid();
}

void CUGOE3::SetApparatus(CApparatus* pApparatus, CUGOInAppDescription* pImage,
                          bool bKeepClampNames)
{
    SetApparatusPointer(pApparatus);
    m_pImage = pImage;
    const CObjectParserDB* pParser = GetTextFieldParser();
    static const QString sClampKind = ClampFieldKinds()[1].sName;
    QString sClampName;
    if (pImage && pParser) {
        for (const CTextFieldDef& field : pParser->TextFields()) {
            if (pParser->GetFieldValue(field.sName) != sClampKind)
                continue;
            const QStringList names = GetClampNames(std::int32_t(field.nNumber));
            sClampName = names.size() == 1 ? names.front() : QString();
            if (!bKeepClampNames || names.size() == 1)
                GetHolder().SetValue(CTextFieldValueDB::KIND_CLAMP_NUMBER, field.sName, sClampName,
                                     false);
        }
    }
    if (pImage && pApparatus) {
        for (const auto& ref : pImage->m_PartReferences) {
            const CPart* pPart = pApparatus->FindPartByGUID(ref.part);
            if (pPart && pPart->GetDescription() && pPart->GetDescription()->m_nType != 0 &&
                ref.strField != QStringLiteral("БЦО"))
                GetHolder().SetValue(kSystemText, ref.strField, pPart->GetDescription()->m_strName,
                                     false);
        }
        const QString sContact = pImage->GetContactText();
        if (sContact != m_Designation.GetSecondCode()) {
            CBCO designation = m_Designation;
            designation.SetSecondCode(sContact);
            SetNamedFieldValue(designation);
        }
    }
    if (!pImage) {
        if (!m_Designation.GetSecondCode().isEmpty()) {
            CBCO designation = m_Designation;
            designation.SetSecondCode(QString());
            SetNamedFieldValue(designation);
        }
        GetHolder().CompleteFromDescription();
        GetHolder().ClearDatabaseFields();
    }
    if (GetClampPointList().size() == 1) {
        CBCO designation = m_Designation;
        SetPartText(designation, kClampPart, sClampName);
        SetNamedFieldValue(designation);
    }
}

bool CUGOE3::HasClampName(std::int32_t nClamp, const QString& sName) const
{
    return m_pImage && std::ranges::any_of(m_pImage->m_ClampReferences, [&](const auto& r) {
               return r.nNumber == nClamp && r.strName == sName;
           });
}

QStringList CUGOE3::GetClampNames(std::int32_t nClamp) const
{
    QStringList names;
    if (m_pImage)
        for (const auto& r : m_pImage->m_ClampReferences)
            if (r.nNumber == nClamp)
                names << r.strName;
    return names;
}

std::vector<QUuid> CUGOE3::GetClampKeys(std::int32_t nClamp) const
{
    std::vector<QUuid> keys;
    if (m_pImage)
        for (const auto& r : m_pImage->m_ClampReferences)
            if (r.nNumber == nClamp)
                keys.push_back(r.guid);
    return keys;
}

CPart* CUGOE3::FindClampPart(std::int32_t nClamp) const
{
    if (!GetApparatus() || !m_pImage)
        return nullptr;
    const auto& refs = m_pImage->m_ClampReferences;
    const auto it =
        std::ranges::find(refs, nClamp, &CUGOInAppDescription::SClampReference::nNumber);
    return it != refs.end() ? GetApparatus()->FindPartByItemGUID(it->guid) : nullptr;
}

std::vector<std::int32_t> CUGOE3::GetDescriptionClamps() const
{
    std::vector<std::int32_t> numbers;
    if (m_pImage)
        for (const auto& r : m_pImage->m_ClampReferences)
            numbers.push_back(r.nNumber);
    return numbers;
}

void CUGOE3::OnTextFieldChanged(const QString& sFieldName, const QString& sText,
                                bool /*bOnlyIfChanged*/)
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    if (!pParser || GetClampPointList().size() != 1)
        return;
    const std::uint32_t nKind = GetClampFieldType(pParser->GetFieldValue(sFieldName));
    const int nPosition = nKind == 1 ? kClampPart : nKind == 3 ? kAddressPart : -1;
    if (nPosition < 0)
        return;
    CBCO designation = m_Designation;
    SetPartText(designation, nPosition, sText);
    StoreDesignation(designation);
}

void CUGOE3::SetNamedFieldValue(const CBCO* pDesignation)
{
    if (!pDesignation)
        return;
    CBCO designation = m_Designation;
    designation.AssignKeepNumber(*pDesignation);
    StoreDesignation(designation);
    WriteDesignationField();
}

void CUGOE3::SetNamedFieldValue(const CBCO& designation)
{
    StoreDesignation(designation);
    WriteDesignationField();
}

void CUGOE3::WriteDesignationField()
{
    const CObjectParserDB* pParser = GetTextFieldParser();
    if (const CTextFieldDef* pField =
            pParser ? pParser->FindTextField(DesignationKind(), 0) : nullptr)
        GetHolder().SetValue(kSystemText, pField->sName, m_Designation.GetText(), false);
}

QString CUGOE3::GetClampFullName(std::int32_t nClamp, bool bFull) const
{
    if (!GetApparatus())
        return {};
    QString sText = GetClampOwnerText(nClamp, bFull);
    const QStringList names = GetClampNames(nClamp);
    if (!names.isEmpty() && !names.front().isEmpty())
        sText += QLatin1Char(':') + names.front();
    return sText;
}

QString CUGOE3::GetClampOwnerText(std::int32_t nClamp, bool bFull) const
{
    const CPart* pPart = FindClampPart(nClamp);
    if (pPart && pPart->GetDescription() && pPart->GetDescription()->m_nType != 0)
        return GetApparatus()->GetFullBCO().GetCode() + QLatin1Char('-') +
               pPart->GetDescription()->m_strName;
    return m_Designation.GetText(bFull);
}

void CUGOE3::Save(omemstream& out) const
{
    CUGOOnSheet::Save(out);
    m_Designation.Save(out);
    WriteValue(out, GetApparatus() ? GetImageGUID() : QUuid());
    WriteValue(out, m_bShowCrossReference);
    WriteValue(out, m_nReferencesPerLine);
    WriteValue(out, m_bShowDocumentDesignation);
    WriteValue(out, m_bShowSheetNumber);
    WriteValue(out, m_bShowZoneNumber);
    WriteValue(out, m_nReferenceType);
}

bool CUGOE3::Load(CProjectLoadStruct& ls)
{
    const bool bBase = CUGOOnSheet::Load(ls);
    const bool bOwn = ls.m_nVersion < 127 ? LoadOldRecord(ls) : LoadOwnRecord(ls, bBase);
    return bBase && bOwn;
}

QUuid CUGOE3::ReadImageGUID(CProjectLoadStruct& ls, bool bNumber)
{
    QUuid guid;
    if (!bNumber) {
        ReadValue(ls.m_stream, guid);
        return guid;
    }
    std::uint32_t nImage = 0;
    ReadValue(ls.m_stream, nImage);
    ThrowIfShortSymbolRecord(ls.m_stream, GetID());
    return nImage != 0 ? CUGODBSave::Instance().GetGUIDByID(QStringLiteral("IMAGES"),
                                                            std::int32_t(nImage), 0)
                       : QUuid();
}

void CUGOE3::LoadDesignation(CProjectLoadStruct& ls)
{
    CBCO designation;
    if (!designation.Load(ls))
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: обозначение символа %1 "
                                         "не читается.")
                              .arg(GetID()));
    StoreDesignation(designation);
}

bool CUGOE3::LoadOwnRecord(CProjectLoadStruct& ls, bool bReport)
{
    imemstream& in = ls.m_stream;
    LoadDesignation(ls);
    const QUuid image = ReadImageGUID(ls, ls.m_nVersion < 203);
    if (ls.m_nVersion >= 155) {
        ReadValue(in, m_bShowCrossReference);
        ReadValue(in, m_nReferencesPerLine);
        if (ls.m_nVersion >= 252)
            ReadValue(in, m_bShowDocumentDesignation);
        ReadValue(in, m_bShowSheetNumber);
        ReadValue(in, m_bShowZoneNumber);
        ReadValue(in, m_nReferenceType);
    }
    ThrowIfShortSymbolRecord(in, GetID());
    if (!bReport)
        return true;
    // An apparatus read by the base wants an image, and an image an apparatus.
    if ((GetApparatus() != nullptr) != !image.isNull()) {
        ls.m_messages
            << QStringLiteral("Символ %1 и его аппарат не согласованы и удален.").arg(GetID());
        return false;
    }
    return BindImage(ls, image);
}

bool CUGOE3::BindImage(CProjectLoadStruct& ls, const QUuid& guid)
{
    CApparatus* pApparatus = GetApparatus();
    if (!pApparatus)
        return true;
    CAppDescription* pDescription = pApparatus->GetDescription();
    m_pImage = pDescription ? pDescription->FindUGOInApp(guid) : nullptr;
    if (m_pImage)
        return true;
    ls.m_messages << QStringLiteral("Символ %1 показывает изображение %2, которого нет в описании "
                                    "аппарата %3, и удален.")
                         .arg(GetID())
                         .arg(guid.toString())
                         .arg(pApparatus->GetID());
    return false;
}

bool CUGOE3::LoadOldRecord(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    LoadDesignation(ls);
    GetHolder().Load(in, ls.m_nVersion);
    std::vector<CDPointID> clamps;
    std::vector<CDPointID> mechanical;
    QString sZone;
    ReadCDPointIDList(in, clamps);
    ReadCDPointIDList(in, mechanical);
    ReadString(in, sZone);
    std::uint32_t nApparatus = 0;
    ReadValue(in, nApparatus);
    ThrowIfShortSymbolRecord(in, GetID());
    const QUuid image = ReadImageGUID(ls, true);
    SetClampPoints(clamps);
    SetMechanicalPoints(mechanical);
    SetZone(sZone);
    if ((nApparatus != 0) != !image.isNull()) {
        ls.m_messages
            << QStringLiteral("Символ %1 и его аппарат не согласованы и удален.").arg(GetID());
        return false;
    }
    if (nApparatus == 0)
        return true;
    SetApparatusPointer(ls.m_pProject ? ls.m_pProject->GetAppContainer().Find(nApparatus)
                                      : nullptr);
    if (GetApparatus())
        return BindImage(ls, image);
    ls.m_messages << QStringLiteral("Символ %1 (вид %2) ссылается на отсутствующий аппарат %3 и "
                                    "удален.")
                         .arg(GetID())
                         .arg(GetKind())
                         .arg(nApparatus);
    return false;
}
