#include "main/symbols/ugoe3.h"

#include "main/lines/documentsetting.h"
#include "main/placement/collectors/notyet.h"
#include "main/project/project.h"
#include "main/settings/settingstable.h"
#include "main/symbols/descriptionuses.h"
#include "main/symbols/ugoe3container.h"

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
