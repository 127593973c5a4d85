#include "plc/data/sizegoelementprp.h"

#include "libs/base/vg2archive.h"
#include "libs/base/vg2error.h"
#include "platform/core/littleendian.h"
#include "platform/core/vxerror.h"
#include "plc/data/drawgo.h"
#include "plc/utils/vg2utils.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFrameColour = 0xFF00FF;
constexpr std::uint32_t kLineColour = 0x00FF00;

} // namespace

CSizeGOElementPRP::CSizeGOElementPRP()
{
    ReInit();
}

CSizeGOElementPRP::CSizeGOElementPRP(std::uint16_t nWidth, std::uint16_t nHeight)
    : m_arrOffs{0, nHeight}, m_nWidth(nWidth)
{
}

CSizeGOElementPRP& CSizeGOElementPRP::operator=(const CSizeGOElementPRP& other)
{
    if (this == &other)
        return *this;
    Clear();
    m_arrOffs = other.m_arrOffs;
    m_nWidth = other.m_nWidth;
    return *this;
}

void CSizeGOElementPRP::Clear()
{
    m_arrOffs.clear();
    m_nWidth = 0;
}

void CSizeGOElementPRP::ReInit()
{
    Clear();
    m_arrOffs = {0, 0};
}

bool CSizeGOElementPRP::Serialize(Cvg2Archive& ar)
{
    if (!ar.IsLoading()) {
        auto nCount = static_cast<std::uint32_t>(m_arrOffs.size());
        if (!ar.Serialize(nCount))
            return false;
        for (std::uint32_t& nElem : m_arrOffs)
            if (!ar.Serialize(nElem))
                return false;
        return ar.Serialize(m_nWidth);
    }
    Clear();
    std::uint32_t nCount = 0;
    if (!ar.Serialize(nCount))
        return false;
    if (nCount > kMaxCount) {
        vg2Error::SetError(vg2Error::Project, ar.GetName());
        return false;
    }
    // Element by element, so that a count beyond the data allocates nothing ahead of them.
    for (std::uint32_t i = 0; i < nCount; ++i) {
        unsigned char bytes[4];
        unsigned int nRead = 0;
        if (!ar.Read(bytes, sizeof bytes, &nRead))
            return false;
        if (nRead < sizeof bytes) {
            Clear();
            vg2Error::SetError(vg2Error::Project, ar.GetName());
            return false;
        }
        m_arrOffs.push_back(VXBytes::loadLE<std::uint32_t>(bytes));
    }
    return ar.Serialize(m_nWidth);
}

void CSizeGOElementPRP::NeedHeight() const
{
    if (m_arrOffs.size() < 2)
        throw CVXError(kErrInvalidArg, QStringLiteral("Размер УГО не задан"));
}

std::uint16_t CSizeGOElementPRP::GetHeight() const
{
    NeedHeight();
    return UnPackOffs(m_arrOffs[1]);
}

void CSizeGOElementPRP::GetSize(std::uint16_t* pWidth, std::uint16_t* pHeight) const
{
    const std::uint16_t nHeight = GetHeight();
    if (pWidth)
        *pWidth = m_nWidth;
    if (pHeight)
        *pHeight = nHeight;
}

void CSizeGOElementPRP::GetSize(QPoint* pSize) const
{
    const std::uint16_t nHeight = GetHeight();
    if (pSize)
        *pSize = QPoint(m_nWidth, nHeight);
}

void CSizeGOElementPRP::SetSize(std::uint16_t nWidth, std::uint16_t nHeight, bool bRescale)
{
    NeedHeight();
    const std::uint32_t nOld = m_arrOffs[1];
    m_nWidth = nWidth;
    m_arrOffs[1] = nHeight;
    for (std::size_t i = 2; i < m_arrOffs.size(); ++i) {
        const _LINE_VSTAV line = UnPackTypeOffs(m_arrOffs[i]);
        if (bRescale && nOld != 0) {
            const double q = static_cast<double>(nHeight) / nOld;
            m_arrOffs[i] =
                PackTypeOffs(line.nType, static_cast<std::uint16_t>(Round(line.nOffs * q)));
        } else if (!bRescale && line.nOffs > nHeight) {
            m_arrOffs[i] = PackTypeOffs(line.nType, nHeight);
        }
    }
}

void CSizeGOElementPRP::SetSize(const QPoint* pSize, bool bRescale)
{
    SetSize(static_cast<std::uint16_t>(pSize->x()), static_cast<std::uint16_t>(pSize->y()),
            bRescale);
}

std::uint16_t CSizeGOElementPRP::GetCntLineVstav() const
{
    return m_arrOffs.size() < 2 ? 0 : static_cast<std::uint16_t>(m_arrOffs.size() - 2);
}

std::uint16_t CSizeGOElementPRP::GetOffsLineVstav(std::uint16_t k) const
{
    return IsLineIndex(k) ? UnPackOffs(m_arrOffs[k + 2]) : 0;
}

tagTypeLnVstav CSizeGOElementPRP::GetTypeLineVstav(std::uint16_t k) const
{
    return IsLineIndex(k) ? UnPackType(m_arrOffs[k + 2]) : LnVstavBoth;
}

_LINE_VSTAV CSizeGOElementPRP::GetLineVstav(std::uint16_t k) const
{
    return IsLineIndex(k) ? UnPackTypeOffs(m_arrOffs[k + 2]) : _LINE_VSTAV{};
}

std::vector<_LINE_VSTAV> CSizeGOElementPRP::GetAllLinesVstav() const
{
    std::vector<_LINE_VSTAV> lines;
    for (std::uint16_t k = 0; k < GetCntLineVstav(); ++k)
        lines.push_back(GetLineVstav(k));
    return lines;
}

void CSizeGOElementPRP::AddLineVstav(std::uint16_t nOffs, tagTypeLnVstav nType)
{
    const std::uint16_t nHeight = GetHeight();
    m_arrOffs.push_back(PackTypeOffs(nType, std::min(nOffs, nHeight)));
}

void CSizeGOElementPRP::SetLineVstav(std::uint16_t k, std::uint16_t nOffs)
{
    if (IsLineIndex(k))
        SetLineVstav(k, nOffs, GetTypeLineVstav(k));
}

void CSizeGOElementPRP::SetLineVstav(std::uint16_t k, std::uint16_t nOffs, tagTypeLnVstav nType)
{
    if (!IsLineIndex(k))
        return;
    m_arrOffs[k + 2] = PackTypeOffs(nType, std::min(nOffs, GetHeight()));
}

void CSizeGOElementPRP::DelLineVstav(std::uint16_t k)
{
    if (IsLineIndex(k))
        m_arrOffs.erase(m_arrOffs.begin() + k + 2);
}

void CSizeGOElementPRP::DelAllLineVstav()
{
    if (m_arrOffs.size() > 2)
        m_arrOffs.resize(2);
}

int CSizeGOElementPRP::FindFirstLineVstavUP(std::uint16_t* pK) const
{
    *pK = 0;
    std::uint16_t nBest = 65535;
    int nFound = 0;
    for (std::uint16_t k = 0; k < GetCntLineVstav(); ++k) {
        if (GetOffsLineVstav(k) < nBest) {
            nBest = GetOffsLineVstav(k);
            *pK = k;
            nFound = 1;
        }
    }
    return nFound;
}

int CSizeGOElementPRP::FindNearLineVstavUP(std::uint16_t k, std::uint16_t* pFound) const
{
    return FindNearLineVstav(k, -1, pFound);
}

int CSizeGOElementPRP::FindNearLineVstavDOWN(std::uint16_t k, std::uint16_t* pFound) const
{
    return FindNearLineVstav(k, 1, pFound);
}

// nDirection -1 looks above line k, +1 below it.
int CSizeGOElementPRP::FindNearLineVstav(std::uint16_t k, int nDirection,
                                         std::uint16_t* pFound) const
{
    *pFound = 0;
    if (!IsLineIndex(k))
        return 0;
    const int d = GetOffsLineVstav(k);
    int nBest = 65536;
    int nResult = 0;
    for (std::uint16_t i = 0; i < GetCntLineVstav(); ++i) {
        const int nDistance = (GetOffsLineVstav(i) - d) * nDirection;
        if (i != k && nDistance > 0 && nDistance < nBest) {
            nBest = nDistance;
            *pFound = i;
            nResult = 1;
        }
    }
    return nResult;
}

void CSizeGOElementPRP::SetNewOffsLineVstavShift(std::uint16_t k, std::uint16_t nOffs)
{
    const int nOld = GetOffsLineVstav(k);
    if (nOffs == nOld)
        return;
    if (!IsLineIndex(k))
        throw CVXError(kErrInvalidArg, QStringLiteral("Нет линии вставки %1").arg(k));
    const int nDelta = nOffs - nOld;
    std::vector<int> offsets;
    for (const _LINE_VSTAV& line : GetAllLinesVstav())
        offsets.push_back(line.nOffs);
    // Each line is visited once: the chain only goes to strictly greater offsets.
    std::uint16_t nCurrent = k;
    std::uint16_t nNext = 0;
    while (FindNearLineVstavDOWN(nCurrent, &nNext)) {
        offsets[nNext] = std::max(offsets[nNext] + nDelta, 0);
        nCurrent = nNext;
    }
    offsets[k] = std::max(offsets[k] + nDelta, 0);
    const int nHeight = GetHeight();
    if (nDelta > 0)
        SetSize(m_nWidth, static_cast<std::uint16_t>(nHeight + nDelta), false);
    const int nNewHeight = GetHeight();
    for (std::uint16_t i = 0; i < offsets.size(); ++i)
        m_arrOffs[i + 2] = PackTypeOffs(
            GetTypeLineVstav(i), static_cast<std::uint16_t>(std::min(offsets[i], nNewHeight)));
    if (nDelta < 0)
        SetSize(m_nWidth, static_cast<std::uint16_t>(std::max(nHeight + nDelta, 0)), false);
}

void CSizeGOElementPRP::Draw(CDrawGO* const pDraw, std::uint16_t nExtension) const
{
    if (m_nWidth == 0 || GetHeight() == 0)
        return;
    const int w = m_nWidth;
    const int h = GetHeight();
    if (pDraw->GetStretchVertLn() == 0) {
        pDraw->Line(0, 0, w, 0, kFrameColour);
        pDraw->Line(w, 0, w, h, kFrameColour);
        pDraw->Line(w, h, 0, h, kFrameColour);
        pDraw->Line(0, h, 0, 0, kFrameColour);
    }
    for (const _LINE_VSTAV& line : GetAllLinesVstav())
        DrawLinVstav(pDraw, line.nOffs, line.nType, kLineColour, nExtension);
}

void CSizeGOElementPRP::DrawLinVstav(CDrawGO* const pDraw, std::uint16_t nOffs,
                                     tagTypeLnVstav nType, std::uint32_t nColour,
                                     std::uint16_t nExtension) const
{
    constexpr int r = 5;
    const int w = m_nWidth;
    const int y = nOffs;
    const int e = nExtension;
    pDraw->Line(0, y, w, y, nColour);
    const bool bLeft = nType == LnVstavBoth || nType == LnVstavLeft;
    const bool bRight = nType == LnVstavBoth || nType == LnVstavRight;
    if (bLeft && e != 0)
        pDraw->Line(0, y, -e, y, nColour);
    if (bRight && e != 0)
        pDraw->Line(w, y, w + e, y, nColour);
    if (bLeft)
        pDraw->Circle(0, y, r, nColour, true);
    if (bRight)
        pDraw->Circle(w, y, r, nColour, true);
}
