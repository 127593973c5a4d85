#include "plc/data/zevdatalinadr.h"

#include "libs/base/vg2error.h"
#include "plc/data/archivefields.h"
#include "plc/data/textforms.h"

#include <new>

namespace {

// The sum of the ranges' counts, or -1 when it passes the largest address space.
std::int64_t TotalOf(const Cvg2PtrList<CzevDataLinAdrDiap>& ranges)
{
    std::uint64_t nTotal = 0;
    for (const auto& pRange : ranges) {
        const std::uint64_t nCount = pRange->GetCountAddrDiap();
        if (nCount > std::uint64_t(CzevDataLinAdr::kMaxAddresses) - nTotal)
            return -1;
        nTotal += nCount;
    }
    return std::int64_t(nTotal);
}

} // namespace

CzevDataLinAdr::CzevDataLinAdr(const CzevDataLinAdr& other) : CDataBaseZEV(other)
{
    *this = other;
}

CzevDataLinAdr& CzevDataLinAdr::operator=(const CzevDataLinAdr& other)
{
    if (this == &other)
        return *this;
    Clear();
    if (!other.m_bInit)
        return *this;
    try {
        m_listDiap = other.m_listDiap;
        m_listSupPos = other.m_listSupPos;
    } catch (const std::bad_alloc&) {
        Clear();
        return *this;
    }
    // The table and the map follow from the ranges; the source's are the same and shared.
    m_arrAddr = other.m_arrAddr;
    m_mapAddr = other.m_mapAddr;
    SetBegDiapAll();
    m_bInit = true;
    return *this;
}

tagResSyntAddrStr CzevDataLinAdr::Init(const QStringList& ranges)
{
    for (const QString& sRange : ranges)
        if (const tagResSyntAddrStr nResult = CzevDataLinAdrDiap::CheckSyntAddrDiap(sRange))
            return nResult;
    Cvg2PtrList<CzevDataLinAdrDiap> built;
    try {
        for (const QString& sRange : ranges) {
            auto pRange = std::make_unique<CzevDataLinAdrDiap>();
            if (const tagResSyntAddrStr nResult = pRange->Init(sRange, true))
                return nResult;
            built.push_back(std::move(pRange));
        }
    } catch (const std::bad_alloc&) {
        Clear();
        return RES_SYNT_MEMORY;
    }
    if (TotalOf(built) < 0)
        return RES_SYNT_BOUNDS;
    Clear();
    m_listDiap = std::move(built);
    try {
        DoArrMapAddr();
    } catch (const std::bad_alloc&) {
        Clear();
        return RES_SYNT_MEMORY;
    }
    m_bInit = true;
    return RES_SYNT_OK;
}

void CzevDataLinAdr::Clear()
{
    m_listDiap.RemoveAll();
    m_arrAddr.clear();
    m_mapAddr.clear();
    m_bInit = false;
}

bool CzevDataLinAdr::DoArrMapAddr()
{
    m_arrAddr.clear();
    m_mapAddr.clear();
    const std::int64_t nTotal = TotalOf(m_listDiap);
    if (nTotal < 0)
        return false;
    m_arrAddr.reserve(qsizetype(nTotal));
    m_mapAddr.reserve(qsizetype(nTotal));
    SetBegDiapAll();
    for (const auto& pRange : m_listDiap) {
        if (pRange->GetCountAddrDiap() == 0)
            continue;
        do {
            const QString sAddress = pRange->GetCurAddrStr();
            m_mapAddr.insert(sAddress, int(m_arrAddr.size()));
            m_arrAddr.append(sAddress);
        } while (!pRange->CalcNext());
    }
    SetBegDiapAll();
    return true;
}

void CzevDataLinAdr::SetBegDiapAll()
{
    for (const auto& pRange : m_listDiap)
        pRange->SetBegDiap();
}

QString CzevDataLinAdr::GetAdressForNumber(int nNumber) const
{
    if (!m_bInit || nNumber < 0 || nNumber >= m_arrAddr.size())
        return {};
    return m_arrAddr[nNumber];
}

int CzevDataLinAdr::GetNumberForAdress(const QString& sText) const
{
    if (!m_bInit)
        return -1;
    return m_mapAddr.value(Vg2Text::TrimBlanks(sText), -1);
}

void CzevDataLinAdr::GetArrStrFormatDiap(QStringList& out) const
{
    out.clear();
    if (!m_bInit)
        return;
    for (const auto& pRange : m_listDiap)
        out.append(pRange->GetDiapStrForm());
}

CzevDataLinAdrDiap* CzevDataLinAdr::GetLinAdrDiapByAddrID(int nNumber)
{
    for (const auto& pRange : m_listDiap) {
        if (!pRange->GetInit())
            continue;
        pRange->SetBegDiap();
        const int nFirst = GetNumberForAdress(pRange->GetCurAddrStr());
        pRange->SetEndDiap();
        const int nLast = GetNumberForAdress(pRange->GetCurAddrStr());
        if (nFirst <= nNumber && nNumber <= nLast)
            return pRange.get();
    }
    return nullptr;
}

CzevDataLinAdrDiap* CzevDataLinAdr::GetLinAdrDiapByAddr(const QString& sText)
{
    return GetLinAdrDiapByAddrID(GetNumberForAdress(sText));
}

bool CzevDataLinAdr::UpdateMapDiap(CzevDataLinAdrDiapSupPos* pPair, bool bReverse) const
{
    if (!pPair)
        return false;
    const int nBeg1 = GetNumberForAdress(pPair->m_sAddrBeg1);
    const int nEnd1 = GetNumberForAdress(pPair->m_sAddrEnd1);
    const int nBeg2 = GetNumberForAdress(pPair->m_sAddrBeg2);
    const int nEnd2 = GetNumberForAdress(pPair->m_sAddrEnd2);
    if (nBeg1 < 0 || nEnd1 < 0 || nBeg2 < 0 || nEnd2 < 0 || nEnd1 < nBeg1 || nEnd2 < nBeg2 ||
        nEnd1 - nBeg1 != nEnd2 - nBeg2)
        return false;
    pPair->ClearMapDiap(bReverse);
    for (int i = nBeg1; i <= nEnd1; ++i) {
        const int j = nBeg2 + (i - nBeg1);
        const QString& sAddr1 = m_arrAddr[i];
        const QString& sAddr2 = m_arrAddr[j];
        if (bReverse) {
            pPair->m_mapAddr2to1.insert(sAddr2, sAddr1);
            pPair->m_mapNum2to1.insert(j, i);
        } else {
            pPair->m_mapAddr1to2.insert(sAddr1, sAddr2);
            pPair->m_mapNum1to2.insert(i, j);
        }
    }
    pPair->m_bInit = true;
    return true;
}

bool CzevDataLinAdr::Serialize(Cvg2Archive& ar)
{
    if (!ar.IsLoading()) {
        if (!m_bInit || !m_listDiap.Serialize(ar))
            return false;
        return !IsFieldInArchive(ar, 10) || m_listSupPos.Serialize(ar);
    }
    Clear();
    if (!m_listDiap.Serialize(ar)) {
        Clear();
        return false;
    }
    bool bBuilt = false;
    try {
        bBuilt = DoArrMapAddr();
    } catch (const std::bad_alloc&) {
    }
    if (!bBuilt) {
        Clear();
        vg2Error::SetError(vg2Error::Project, ar.GetName());
        return false;
    }
    m_bInit = true;
    if (!IsFieldInArchive(ar, 10))
        return true;
    if (!m_listSupPos.Serialize(ar))
        return false;
    for (const auto& pPair : m_listSupPos) {
        UpdateMapDiap(pPair.get(), false);
        UpdateMapDiap(pPair.get(), true);
    }
    return true;
}
