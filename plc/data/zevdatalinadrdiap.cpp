#include "plc/data/zevdatalinadrdiap.h"

#include <QStringList>

#include <limits>
#include <new>

namespace {

QStringList SplitGroups(const QString& sText)
{
    return sText.split(QLatin1Char('#'), Qt::SkipEmptyParts);
}

} // namespace

CzevDataLinAdrDiap::CzevDataLinAdrDiap(const CzevDataLinAdrDiap& other) : CDataBaseZEV(other)
{
    *this = other;
}

CzevDataLinAdrDiap& CzevDataLinAdrDiap::operator=(const CzevDataLinAdrDiap& other)
{
    if (this == &other)
        return *this;
    Clear();
    if (!other.m_bInit)
        return *this;
    try {
        m_listGrDig = other.m_listGrDig;
    } catch (const std::bad_alloc&) {
        Clear();
        return *this;
    }
    m_bInit = true;
    return *this;
}

tagResSyntAddrStr CzevDataLinAdrDiap::CheckSyntAddrDiap(const QString& sText)
{
    const QStringList pieces = SplitGroups(sText);
    if (pieces.isEmpty())
        return RES_SYNT_EMPTY;
    for (const QString& sPiece : pieces)
        if (const tagResSyntAddrStr nResult = CzevDataLinAdrGrDig::CheckSyntGrDig(sPiece))
            return nResult;
    return RES_SYNT_OK;
}

tagResSyntAddrStr CzevDataLinAdrDiap::Init(const QString& sText, bool bChecked)
{
    const QStringList pieces = SplitGroups(sText);
    if (pieces.isEmpty())
        return RES_SYNT_EMPTY;
    Cvg2PtrList<CzevDataLinAdrGrDig> groups;
    try {
        for (const QString& sPiece : pieces) {
            auto pGroup = std::make_unique<CzevDataLinAdrGrDig>();
            if (const tagResSyntAddrStr nResult = pGroup->Init(sPiece, bChecked))
                return nResult;
            groups.push_back(std::move(pGroup));
        }
    } catch (const std::bad_alloc&) {
        Clear();
        return RES_SYNT_MEMORY;
    }
    m_listGrDig = std::move(groups);
    m_bInit = true;
    return RES_SYNT_OK;
}

void CzevDataLinAdrDiap::Clear()
{
    m_listGrDig.RemoveAll();
    m_bInit = false;
}

bool CzevDataLinAdrDiap::CalcNext()
{
    if (!m_bInit || m_listGrDig.empty())
        return true;
    bool bWrapped = true;
    for (auto it = m_listGrDig.end(); bWrapped && it != m_listGrDig.begin();) {
        --it;
        bWrapped = (*it)->CalcNext();
    }
    return bWrapped;
}

std::uint64_t CzevDataLinAdrDiap::GetCountAddrDiap() const
{
    if (!m_bInit)
        return 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t nCount = 1;
    for (const auto& pGroup : m_listGrDig) {
        const std::uint64_t nGroup = pGroup->GetCountAddrGrDig();
        if (nGroup != 0 && nCount > kMax / nGroup)
            return kMax;
        nCount *= nGroup;
    }
    return nCount;
}

QString CzevDataLinAdrDiap::GetCurAddrStr() const
{
    if (!m_bInit)
        return {};
    QString sAddress;
    for (const auto& pGroup : m_listGrDig)
        sAddress += pGroup->GetCurAddrStr();
    return sAddress;
}

QString CzevDataLinAdrDiap::GetDiapStrForm() const
{
    if (!m_bInit)
        return {};
    QString sForm;
    for (const auto& pGroup : m_listGrDig)
        sForm += QLatin1Char('#') + pGroup->GetGrStrForm();
    return sForm;
}

void CzevDataLinAdrDiap::SetBegDiap()
{
    for (const auto& pGroup : m_listGrDig)
        pGroup->SetBegGr();
}

void CzevDataLinAdrDiap::SetEndDiap()
{
    for (const auto& pGroup : m_listGrDig)
        pGroup->SetEndGr();
}

bool CzevDataLinAdrDiap::Serialize(Cvg2Archive& ar)
{
    if (!ar.IsLoading())
        return m_bInit && m_listGrDig.Serialize(ar);
    m_bInit = false;
    if (!m_listGrDig.Serialize(ar))
        return false;
    m_bInit = true;
    return true;
}
