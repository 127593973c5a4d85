#include "main/symbols/ugoe3.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/notyet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/ugoe3container.h"
#include "platform/core/vxerror.h"

namespace {

// Parameters of the cross-reference settings.
constexpr std::int32_t kShowCrossReference = 15;
constexpr std::int32_t kShowSheetNumber = 18;
constexpr std::int32_t kShowZoneNumber = 19;
constexpr std::int32_t kReferencesPerLine = 20;
constexpr std::int32_t kReferenceType = 21;
constexpr std::int32_t kShowDocumentDesignation = 32;
constexpr std::int32_t kProjectShowDocumentDesignation = 55;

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
    m_bShowDocumentDesignation =
        setting(pSheet ? kShowDocumentDesignation : kProjectShowDocumentDesignation) != 0;
    m_bShowSheetNumber = setting(kShowSheetNumber) != 0;
    m_bShowZoneNumber = setting(kShowZoneNumber) != 0;
    m_nReferenceType = setting(kReferenceType);
    m_nReferencesPerLine = setting(kReferencesPerLine);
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
    m_Designation = other.m_Designation;
    m_bShowCrossReference = other.m_bShowCrossReference;
    m_nReferencesPerLine = other.m_nReferencesPerLine;
    m_bShowSheetNumber = other.m_bShowSheetNumber;
    m_bShowZoneNumber = other.m_bShowZoneNumber;
    m_bShowDocumentDesignation = other.m_bShowDocumentDesignation;
    m_nReferenceType = other.m_nReferenceType;
    m_ImageGUID = other.m_ImageGUID;
}

bool CUGOE3::HasClampName(std::int32_t /*nClamp*/, const QString& /*sName*/) const
{
    return false;
}

QStringList CUGOE3::GetClampNames(std::int32_t /*nClamp*/) const
{
    return {};
}

std::vector<QUuid> CUGOE3::GetClampKeys(std::int32_t /*nClamp*/) const
{
    return {};
}

CPart* CUGOE3::FindClampPart(std::int32_t /*nClamp*/) const
{
    return nullptr;
}

std::vector<CPU*> CUGOE3::CollectForClamp(std::int32_t /*nClamp*/)
{
    ThrowNotYet("CUGOE3::CollectForClamp");
}

void CUGOE3::Save(omemstream& out) const
{
    CUGOOnSheet::Save(out);
    m_Designation.Save(out);
    WriteValue(out, GetApparatus() ? m_ImageGUID : QUuid());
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
    if (!m_Designation.Load(ls))
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: обозначение символа %1 "
                                         "не читается.")
                              .arg(GetID()));
}

bool CUGOE3::LoadOwnRecord(CProjectLoadStruct& ls, bool bReport)
{
    imemstream& in = ls.m_stream;
    LoadDesignation(ls);
    m_ImageGUID = ReadImageGUID(ls, ls.m_nVersion < 203);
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
    // An apparatus read by the base wants an image, and an image an apparatus.
    if ((GetApparatus() != nullptr) == !m_ImageGUID.isNull() || !bReport)
        return true;
    ls.m_messages
        << QStringLiteral("Символ %1 и его аппарат не согласованы и удален.").arg(GetID());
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
    m_ImageGUID = ReadImageGUID(ls, true);
    SetClampPoints(clamps);
    SetMechanicalPoints(mechanical);
    SetZone(sZone);
    if ((nApparatus != 0) != !m_ImageGUID.isNull()) {
        ls.m_messages
            << QStringLiteral("Символ %1 и его аппарат не согласованы и удален.").arg(GetID());
        return false;
    }
    if (nApparatus == 0)
        return true;
    SetApparatusPointer(ls.m_pProject ? ls.m_pProject->GetAppContainer().Find(nApparatus)
                                      : nullptr);
    if (GetApparatus())
        return true;
    ls.m_messages << QStringLiteral("Символ %1 (вид %2) ссылается на отсутствующий аппарат %3 и "
                                    "удален.")
                         .arg(GetID())
                         .arg(GetKind())
                         .arg(nApparatus);
    return false;
}
