#include "main/project/project.h"

#include "main/lines/lcpugosimple.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"

#include "main/entry/host/cda.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

namespace {

// Numbers name projects within one run of the library.
int g_nNextProjectNumber = 1;

void checkKind(int nKind)
{
    if (nKind < 0 || nKind >= CProject::kIDKinds)
        throw CVXError(1,
                       QStringLiteral("CProject: неизвестный вид идентификатора %1.").arg(nKind));
}

} // namespace

CProject::CProject()
    : m_developmentDate(QDateTime::currentDateTimeUtc()), m_nProjectNumber(g_nNextProjectNumber++),
      m_guid(QUuid::createUuid())
{
    InitContainers();
}

CProject::~CProject() = default;

void CProject::InitContainers()
{
    m_arrIDCounters.fill(1);
    m_arrIDCounters[kCrossRefKind] = kCrossRefFirstID;
    m_docs.SetProject(this);
    m_projectFile.SetProject(this);
    for (CPendingContainer* pContainer : std::initializer_list<CPendingContainer*>{
             &m_Terminals, &m_Fragments})
        pContainer->SetOwner(this);
    m_UGOE7.SetOwner(this);
    m_UGOTerminals.SetOwner(this);
    m_Jumpers.SetOwner(this);
    m_GC.SetOwner(this);
    m_Bobushka.SetOwner(this);
    m_Coaxial.SetOwner(this);
    m_Planka.SetOwner(this);
    m_TraceSurfaces.SetOwner(this);
    InitItemContainers();
    m_EComponents.SetOwner(this);
    m_UGOClamps.SetOwner(this);
    m_UGOE3.SetOwner(this);
    m_UGOE4.SetOwner(this);
    m_CrossRef.SetOwner(this);
    m_E3Descriptions.SetOwner(this);
    m_E4Descriptions.SetOwner(this);
    m_AE7D.SetOwner(this);
    m_PU.SetOwner(this);
    m_P.SetOwner(this);
    m_L.SetOwner(this);
    m_LineContainers.SetOwner(this);
    m_LineContainers.Clear();
    m_LineContainers.Register(&m_L);
    m_PointContainers = {&m_P};
    m_UGOs.Register(&m_UGOE3);
    m_UGOs.Register(&m_UGOE4);
    m_UGOs.Register(&m_Jumpers);
    m_UGOs.Register(&m_Planka);
    m_UGOs.Register(&m_Bobushka);
    m_UGOs.Register(&m_UGOTerminals);
    m_UGOs.Register(&m_GC);
    m_Clamps.SetOwner(this);
    m_RC.SetOwner(this);
    m_RC.SetProjectOwned(true);
    m_ZEVCommonData.SetOwner(this);
    m_ZEVModel.SetOwner(this);
    m_ZEVProject.SetOwner(this);
}

std::uint32_t CProject::GetNewID(int nKind)
{
    checkKind(nKind);
    std::uint32_t& nCounter = m_arrIDCounters[std::size_t(nKind)];
    // The last value stays unissued: handing it out would wrap the counter onto identifiers in use.
    if (nCounter == 0xFFFFFFFFu)
        throw CVXError(1, QStringLiteral("CProject::GetNewID: исчерпан диапазон идентификаторов.\n"
                                         "Объект не создан; сохраните проект.\n"
                                         "Сообщите об этой ошибке разработчику"));
    return nCounter++;
}

bool CProject::CanIssueSheetID() const
{
    return m_arrIDCounters[kSheetKind] < 1000;
}

std::uint32_t CProject::GetIDCounter(int nKind) const
{
    checkKind(nKind);
    return m_arrIDCounters[std::size_t(nKind)];
}

void CProject::SetIDCounter(int nKind, std::uint32_t nNext)
{
    checkKind(nKind);
    m_arrIDCounters[std::size_t(nKind)] = nNext;
}

CMacroObject* CProject::GetMacroObject(std::int32_t nID, std::uint32_t nKey) const
{
    switch (nKey) {
    case 1: {
        const CLineBaseContainer* pLines = m_LineContainers.Find(1);
        return pLines ? pLines->FindMacroObject(nID) : nullptr;
    }
    case 3:
    case 40:
        return m_P.FindPointSymbol(std::uint32_t(nID));
    case 5:
        return m_UGOE3.FindMacroObject(nID);
    case 7:
        return m_Jumpers.FindMacroObject(nID);
    case 13:
        return m_CrossRef.FindMacroObject(nID);
    case 18:
        return m_UGOClamps.FindMacroObject(nID);
    case 20:
        return m_EComponents.GetPartitionByID(std::uint32_t(nID));
    case 21:
        return m_EComponents.GetViewByID(std::uint32_t(nID));
    case 41:
        return m_EComponents.GetAxisByID(std::uint32_t(nID));
    case 26:
        return m_UGOTerminals.FindMacroObject(nID);
    case 31:
        return m_UGOE7.FindMacroObject(nID);
    case 32:
        return m_UGOE4.FindMacroObject(nID);
    case 34:
        return m_Fragments.FindMacroObject(nID);
    case 36:
        return m_Coaxial.FindMacroObject(nID);
    case 37:
        return m_Bobushka.FindMacroObject(nID);
    case 38:
        return m_Planka.FindMacroObject(nID);
    case 39:
        return m_GC.FindMacroObject(nID);
    default:
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CProject::GetMacroObject: неизвестный ключ."), QStringLiteral("Ошибка"),
            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
        return nullptr;
    }
}
