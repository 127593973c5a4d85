#include "main/terminals/clamp.h"

#include "main/items/adcontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/oidcontainer.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/projectsettings.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t kCableJumper = 1;
constexpr std::int32_t kItemJumper = 2;

} // namespace

CClamp::CClamp(CClampContainer* pContainer, std::uint32_t nID)
    : m_pContainer(pContainer), m_nID(nID)
{
}

CClamp::CClamp(const CClamp& other)
    : m_pContainer(other.m_pContainer), m_nID(other.m_nID), m_bInTransfer(other.m_bInTransfer),
      m_bUserDefined(other.m_bUserDefined), m_bExtra1(other.m_bExtra1), m_nExtra2(other.m_nExtra2),
      m_bShowNode(other.m_bShowNode), m_nKind(other.m_nKind), m_nWork(other.m_nWork),
      m_pTerminal(other.m_pTerminal), m_nGroup(other.m_nGroup), m_nJumperType(other.m_nJumperType),
      m_pJumperDescription(other.m_pJumperDescription), m_nExtra3(other.m_nExtra3),
      m_bTraceMark(other.m_bTraceMark), m_nNumber(other.m_nNumber), m_strMark(other.m_strMark),
      m_pDescription(other.m_pDescription), m_nExtra4(other.m_nExtra4),
      m_nTierBlock(other.m_nTierBlock), m_nTier(other.m_nTier), m_strName(other.m_strName),
      m_pPU(other.m_pPU), m_strCircuit(other.m_strCircuit), m_strNote(other.m_strNote),
      m_strJumperSymbol(other.m_strJumperSymbol),
      m_pTableRow(other.m_pTableRow ? std::make_unique<TableRow>(*other.m_pTableRow) : nullptr)
{
    // Every clamp gives its use back when destroyed, so every copy takes one.
    if (m_pDescription)
        m_pDescription->AddRef();
}

CClamp::~CClamp()
{
    GiveBackDescription(m_pDescription);
}

void CClamp::SetID(std::uint32_t nID)
{
    m_nID = nID;
}

void CClamp::Init()
{
    m_bInTransfer = false;
    m_bUserDefined = false;
    m_bExtra1 = 0;
    m_nExtra2 = 0;
    m_bShowNode = true;
    m_nKind = 0;
    m_nWork = 0;
    m_pTerminal = nullptr;
    SetGroup(0);
    m_nJumperType = 0;
    m_pJumperDescription = nullptr;
    m_nExtra3 = 0;
    m_bTraceMark = false;
    m_nNumber = 0;
    m_strMark.clear();
    // The use of a type the clamp held is given back: a cleared clamp holds none.
    GiveBackDescription(std::exchange(m_pDescription, nullptr));
    m_nExtra4 = 0;
    m_nTierBlock = 0;
    m_nTier = 1;
    m_strName.clear();
    m_pPU = nullptr;
    m_strCircuit.clear();
    m_strNote.clear();
    m_strJumperSymbol.clear();
    m_pTableRow.reset();
}

CProject* CClamp::GetProject() const
{
    return m_pContainer ? m_pContainer->GetProject() : nullptr;
}

void CClamp::Assign(const CClamp& other)
{
    m_nKind = other.m_nKind;
    SetTerminal(other.m_pTerminal);
    SetPU(other.m_pPU);
    SetGroup(other.m_nGroup);
    m_bUserDefined = other.m_bUserDefined;
    SetNumber(other.m_nNumber);
    m_nExtra4 = other.m_nExtra4;
    SetID(other.GetID());
    CreateTableRow();
    if (other.m_pTableRow)
        *m_pTableRow = *other.m_pTableRow;
    m_strMark = other.m_strMark;
    m_nWork = other.m_nWork;
    m_bExtra1 = other.m_bExtra1;
    m_nExtra3 = other.m_nExtra3;
    m_bShowNode = other.m_bShowNode;
    m_nExtra2 = other.m_nExtra2;
    m_strCircuit = other.m_strCircuit;
    m_strNote = other.m_strNote;
    m_nJumperType = other.m_nJumperType;
    m_pJumperDescription = other.m_pJumperDescription;
    m_bInTransfer = other.m_bInTransfer;
    m_strJumperSymbol = other.m_strJumperSymbol;
    SetName(other.m_strName);
}

void CClamp::CopyAttributes(const CClamp& other)
{
    m_nKind = other.m_nKind;
    SetGroup(other.m_nGroup);
    const bool bJumper =
        (other.m_nJumperType == kCableJumper || other.m_nJumperType == kItemJumper) &&
        other.m_pJumperDescription;
    m_nJumperType = bJumper ? other.m_nJumperType : 0;
    m_pJumperDescription = bJumper ? other.m_pJumperDescription : nullptr;
    // The previous type is given back here: a clamp holds one use of the type it shows.
    SetDescription(other.m_pDescription);
    SetPU(other.m_pPU);
    m_strCircuit = other.m_strCircuit;
    m_strNote = other.m_strNote;
    m_strJumperSymbol = other.m_strJumperSymbol;
    m_bUserDefined = false;
}

void CClamp::SetTerminal(CTerminal* pTerminal)
{
    if (pTerminal == m_pTerminal)
        return;
    CTerminal* pOld = std::exchange(m_pTerminal, pTerminal);
    if (m_pContainer && m_pContainer->IsHeld(*this))
        m_pContainer->OnClampStripChanged(*this, pOld);
}

void CClamp::SetNumber(std::int32_t n)
{
    if (m_nNumber == n)
        return;
    m_nNumber = n;
    if (m_pContainer)
        m_pContainer->OnClampKeysChanged(*this);
}

void CClamp::SetName(const QString& s)
{
    if (m_strName == s)
        return;
    m_strName = s;
    if (m_pContainer)
        m_pContainer->OnClampKeysChanged(*this);
}

void CClamp::SetGroup(std::uint32_t n)
{
    if (m_nGroup == n)
        return;
    m_nGroup = n;
    if (m_pContainer)
        m_pContainer->OnClampGroupChanged(*this);
}

void CClamp::SetPU(CPU* pPU)
{
    if (pPU == m_pPU)
        return;
    CPU* pOld = std::exchange(m_pPU, pPU);
    if (m_pContainer && m_pContainer->IsHeld(*this))
        m_pContainer->OnClampNodeChanged(*this, pOld);
}

void CClamp::ClearJumper() noexcept
{
    m_nJumperType = 0;
    m_pJumperDescription = nullptr;
}

void CClamp::SetDescription(CAppDescription* pDescription)
{
    if (pDescription)
        pDescription->AddRef();
    GiveBackDescription(std::exchange(m_pDescription, pDescription));
}

void CClamp::AttachDescription(CAppDescription* pDescription)
{
    m_pDescription = pDescription;
    if (pDescription)
        pDescription->AddRef();
}

void CClamp::SwapDescription(CClamp& other) noexcept
{
    std::swap(m_pDescription, other.m_pDescription);
}

void CClamp::GiveBackDescription(CAppDescription* pDescription)
{
    if (!pDescription)
        return;
    if (CProject* pProject = GetProject())
        pProject->GetADContainer().Release(pDescription->GetGUID());
}

void CClamp::SetCableJumper(CCommonItemDescription* pDescription, bool bForce)
{
    if (!bForce && m_nJumperType == kCableJumper && m_pJumperDescription)
        return;
    m_nJumperType = kCableJumper;
    m_pJumperDescription = pDescription;
}

void CClamp::SetItemJumper(CCommonItemDescription* pDescription, bool bForce)
{
    if (!bForce && m_nJumperType == kItemJumper && m_pJumperDescription)
        return;
    m_nJumperType = kItemJumper;
    m_pJumperDescription = pDescription;
}

void CClamp::SetJumperByGUID(const QUuid& guid, bool bForce)
{
    CProject* pProject = GetProject();
    if (guid.isNull() || !pProject)
        return;
    if (CCDContainer& cables = pProject->GetCDContainer(); cables.AddFromDB(guid) == 0)
        SetCableJumper(cables.Find(guid), bForce);
    else if (COIDContainer& items = pProject->GetOIDContainer(); items.AddFromDB(guid) == 0)
        SetItemJumper(items.Find(guid), bForce);
}

void CClamp::ApplyNodeSettings(CPU* pPU)
{
    CProject* pProject = GetProject();
    if (!pPU || !pProject || pPU->GetFunctionalCircuit().isEmpty())
        return;
    const CFunctionalCircuit* pCircuit =
        pProject->GetSettings().FindPotentialNodeSettings(pPU->GetFunctionalCircuit());
    if (!pCircuit || pCircuit->m_terminalGUID.isNull())
        return;
    CADContainer& descriptions = pProject->GetADContainer();
    if (CAppDescription* pDescription = descriptions.Find(pCircuit->m_terminalGUID))
        SetDescription(pDescription);
    else
        descriptions.AddFromDB(pCircuit->m_terminalGUID);
}

void CClamp::InsertNumber(std::vector<CClamp*>&& clamps, std::int32_t nNumber)
{
    for (CClamp* pClamp : clamps) {
        if (pClamp->GetID() == GetID())
            pClamp->SetNumber(nNumber);
        else if (pClamp->m_nNumber >= nNumber)
            pClamp->SetNumber(pClamp->m_nNumber + 1);
    }
    clamps.clear();
}

bool CClamp::IsInList(std::vector<CClamp*>&& clamps) const
{
    const std::vector<CClamp*> list = std::move(clamps);
    return std::ranges::any_of(list, [this](const CClamp* p) { return p->GetID() == GetID(); });
}

int CClamp::CountSameGroup(std::vector<CClamp*>&& clamps) const
{
    const std::vector<CClamp*> list = std::move(clamps);
    return int(
        std::ranges::count_if(list, [this](const CClamp* p) { return p->m_nGroup == m_nGroup; }));
}

void CClamp::RedistributeIfPaired(bool bFlag)
{
    if (!m_pContainer || !m_pTerminal)
        return;
    if (m_pContainer->GetClampsOfOwnerInGroup(m_nGroup, m_pTerminal->GetID()).size() == 2)
        m_pTerminal->RedistributeConnections(bFlag);
}
