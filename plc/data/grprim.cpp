#include "plc/data/grprim.h"

#include "libs/base/vg2archive.h"
#include "plc/data/archivefields.h"
#include "plc/data/drawgo.h"
#include "plc/data/sizegoelementprp.h"
#include "plc/utils/vg2utils.h"

#include <cstdlib>

namespace {

// Offset of an anchor line: the low 16 bits of its element.
int Offs(const CSizeGOElementPRP* pSize, std::uint16_t i)
{
    return CSizeGOElementPRP::UnPackOffs(pSize->GetElemArrOffs(i));
}

bool IsElem(const CSizeGOElementPRP* pSize, std::uint16_t i)
{
    return i < pSize->GetCntElemArrOffs();
}

} // namespace

bool CGrPrim::Serialize(Cvg2Archive& ar)
{
    auto nType = static_cast<std::uint16_t>(m_nType);
    std::uint32_t nColour = m_nColour;
    if (!ar.Serialize(nType) || !ar.Serialize(nColour))
        return false;
    m_nType = static_cast<tagTypePrim>(nType);
    m_nColour = nColour;
    return ar.Serialize(m_nFix) && ar.Serialize(m_nX) && ar.Serialize(m_nY) &&
           ar.Serialize(m_nDx) && ar.Serialize(m_nDy);
}

std::unique_ptr<CGrPrim> CGrPrim::new_obj() const
{
    return std::make_unique<CGrPrim>();
}

std::unique_ptr<CGrPrim> CGrPrim::clone_obj() const
{
    return std::make_unique<CGrPrim>(*this);
}

std::uint16_t CGrPrim::FindNearLineFix(const CSizeGOElementPRP* pSize, int y) const
{
    return FindNearLineFix(pSize, y, y);
}

std::uint16_t CGrPrim::FindNearLineFix(const CSizeGOElementPRP* pSize, int y1, int y2) const
{
    const int t = y1 == y2 ? y1 : (y1 + y2) / 2;
    const int nCount = pSize->GetCntElemArrOffs();
    if (nCount < 2)
        return 0;
    std::uint16_t nBest = 65535;
    std::uint16_t nResult = 0;
    for (int i = 0; i < nCount; ++i) {
        const auto d = static_cast<std::uint16_t>(std::abs(Offs(pSize, i) - t));
        if (d < nBest) {
            nBest = d;
            nResult = static_cast<std::uint16_t>(i);
        }
    }
    return nResult;
}

void CGrPrim::SetFixLimRect(const CSizeGOElementPRP* pSize, const RECT* pRect)
{
    SetFixLimRect(pSize, pRect->left, pRect->top, pRect->right, pRect->bottom);
}

void CGrPrim::SetFixLimRect(const CSizeGOElementPRP* pSize, int x, int y, int dx, int dy)
{
    m_nFix = FindNearLineFix(pSize, y, y + dy);
    SetLimRect(x, y, dx, dy);
}

void CGrPrim::SetFixLimRectAbs(const CSizeGOElementPRP* pSize, const RECT* pRect)
{
    SetFixLimRectAbs(pSize, pRect->left, pRect->top, pRect->right, pRect->bottom);
}

void CGrPrim::SetFixLimRectAbs(const CSizeGOElementPRP* pSize, int left, int top, int right,
                               int bottom)
{
    m_nFix = FindNearLineFix(pSize, top, bottom);
    SetLimRectAbs(left, top, right, bottom);
}

void CGrPrim::GetLimRectFromFix(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                                RECT* pRect) const
{
    if (pRect)
        GetLimRectFromFix(pOwn, pTarget, &pRect->left, &pRect->top, &pRect->right, &pRect->bottom);
}

void CGrPrim::GetLimRectFromFix(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                                int* x, int* y, int* dx, int* dy) const
{
    if (!pOwn || !pTarget || !x || !y || !dx || !dy)
        return;
    std::uint16_t f = m_nFix;
    if (!IsElem(pOwn, f))
        f = FindNearLineFix(pOwn, m_nY, m_nY + m_nDy);
    const int s = IsElem(pTarget, f) ? Offs(pTarget, f) - Offs(pOwn, f) : 0;
    *x = m_nX;
    *y = m_nY + s;
    *dx = m_nDx;
    *dy = m_nDy;
}

void CGrPrim::GetLimRectFromFixAbs(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                                   RECT* pRect) const
{
    if (pRect)
        GetLimRectFromFixAbs(pOwn, pTarget, &pRect->left, &pRect->top, &pRect->right,
                             &pRect->bottom);
}

void CGrPrim::GetLimRectFromFixAbs(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                                   int* left, int* top, int* right, int* bottom) const
{
    if (!left || !top || !right || !bottom)
        return;
    int x = 0, y = 0, dx = 0, dy = 0;
    if (!pOwn || !pTarget)
        return;
    GetLimRectFromFix(pOwn, pTarget, &x, &y, &dx, &dy);
    *left = x;
    *top = y;
    *right = x + dx;
    *bottom = y + dy;
}

void CGrPrim::GetLimRectStretchVertAbs(const CSizeGOElementPRP* pOwn,
                                       const CSizeGOElementPRP* pTarget, int* left, int* top,
                                       int* right, int* bottom) const
{
    if (!pOwn || !pTarget || !left || !top || !right || !bottom)
        return;
    const std::uint16_t a = FindNearLineFix(pOwn, m_nY);
    const std::uint16_t b = FindNearLineFix(pOwn, m_nY + m_nDy);
    if (IsElem(pTarget, a) && IsElem(pTarget, b)) {
        *top = m_nY + (Offs(pTarget, a) - Offs(pOwn, a));
        *bottom = m_nY + m_nDy + (Offs(pTarget, b) - Offs(pOwn, b));
    } else {
        *top = m_nY;
        *bottom = m_nY + m_nDy;
    }
    *left = m_nX;
    *right = m_nX + m_nDx;
}

void CGrPrim::ReFixPrim(const CSizeGOElementPRP* pSize)
{
    m_nFix = FindNearLineFix(pSize, m_nY, m_nY + m_nDy);
}

void CGrPrim::ReScalePrim(double kx, double ky)
{
    m_nX = Round(m_nX * kx);
    m_nY = Round(m_nY * ky);
    m_nDx = Round(m_nDx * kx);
    m_nDy = Round(m_nDy * ky);
}

void CGrPrim::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                   const CSizeGOElementPRP* pTarget) const
{
    Draw(pDraw, pOwn, pTarget, m_nColour);
}

void CGrPrim::Draw(CDrawGO*, const CSizeGOElementPRP*, const CSizeGOElementPRP*,
                   std::uint32_t) const
{
}

RECT CGrPrim::DrawRect(const CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                       const CSizeGOElementPRP* pTarget) const
{
    RECT r{m_nX, m_nY, m_nX + m_nDx, m_nY + m_nDy};
    if (pOwn == pTarget)
        return r;
    if (m_nType == PrimLine && m_nDx == 0 && pDraw->GetStretchVertLn() != 0)
        GetLimRectStretchVertAbs(pOwn, pTarget, &r.left, &r.top, &r.right, &r.bottom);
    else
        GetLimRectFromFixAbs(pOwn, pTarget, &r.left, &r.top, &r.right, &r.bottom);
    return r;
}

void CGrPrim::GetLimRect(int* x, int* y, int* dx, int* dy) const
{
    *x = m_nX;
    *y = m_nY;
    *dx = m_nDx;
    *dy = m_nDy;
}

void CGrPrim::GetLimRect(RECT* pRect) const
{
    *pRect = {m_nX, m_nY, m_nDx, m_nDy};
}

void CGrPrim::SetLimRect(int x, int y, int dx, int dy)
{
    m_nX = x;
    m_nY = y;
    m_nDx = dx;
    m_nDy = dy;
}

void CGrPrim::SetLimRect(const RECT* pRect)
{
    SetLimRect(pRect->left, pRect->top, pRect->right, pRect->bottom);
}

void CGrPrim::GetLimRectAbs(int* left, int* top, int* right, int* bottom) const
{
    *left = m_nX;
    *top = m_nY;
    *right = m_nX + m_nDx;
    *bottom = m_nY + m_nDy;
}

void CGrPrim::GetLimRectAbs(RECT* pRect) const
{
    GetLimRectAbs(&pRect->left, &pRect->top, &pRect->right, &pRect->bottom);
}

void CGrPrim::SetLimRectAbs(int left, int top, int right, int bottom)
{
    SetLimRect(left, top, right - left, bottom - top);
}

void CGrPrim::SetLimRectAbs(const RECT* pRect)
{
    SetLimRectAbs(pRect->left, pRect->top, pRect->right, pRect->bottom);
}

void CGrPrim::GetDxeDye(int* dx, int* dy) const
{
    if (!dx || !dy)
        return;
    *dx = m_nDx;
    *dy = m_nDy;
}

void CGrPrim::GetDxeDye(QPoint* pPoint) const
{
    if (pPoint)
        *pPoint = QPoint(m_nDx, m_nDy);
}

void CGrPrim::SetDxeDye(int dx, int dy)
{
    m_nDx = dx;
    m_nDy = dy;
}

void CGrPrim::SetDxeDye(const QPoint* pPoint)
{
    if (pPoint)
        SetDxeDye(pPoint->x(), pPoint->y());
}

// Kinds

void CGrPrimLine::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                       const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    pDraw->Line(r.left, r.top, r.right, r.bottom, nColour);
}

bool CGrPrimRect::Serialize(Cvg2Archive& ar)
{
    return CGrPrim::Serialize(ar) && ar.Serialize(m_bFill);
}

void CGrPrimRect::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                       const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    pDraw->Rect(r.left, r.top, r.right, r.bottom, nColour, m_bFill);
}

bool CGrPrimCir::Serialize(Cvg2Archive& ar)
{
    if (!CGrPrim::Serialize(ar) || !ar.Serialize(m_bFill))
        return false;
    return !IsFieldInArchive(ar, 9) || ar.Serialize(m_dAngle);
}

void CGrPrimCir::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                      const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    pDraw->Ellipse(r.left, r.top, r.right, r.bottom, nColour, m_bFill, m_dAngle);
}

bool CGrPrimArc::Serialize(Cvg2Archive& ar)
{
    if (!CGrPrim::Serialize(ar) || !ar.Serialize(m_nBegDx) || !ar.Serialize(m_nBegDy) ||
        !ar.Serialize(m_nEndDx) || !ar.Serialize(m_nEndDy))
        return false;
    return !IsFieldInArchive(ar, 9) || ar.Serialize(m_dAngle);
}

void CGrPrimArc::ReScalePrim(double kx, double ky)
{
    CGrPrim::ReScalePrim(kx, ky);
    m_nBegDx = Round(m_nBegDx * kx);
    m_nEndDx = Round(m_nEndDx * kx);
    m_nBegDy = Round(m_nBegDy * ky);
    m_nEndDy = Round(m_nEndDy * ky);
}

void CGrPrimArc::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                      const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    pDraw->Arc(r.left, r.top, r.right, r.bottom, r.left + m_nBegDx, r.top + m_nBegDy,
               r.left + m_nEndDx, r.top + m_nEndDy, nColour, m_dAngle);
}

void CGrPrimArc::GetBegPointAbs(int* x, int* y) const
{
    GetBegPointAbs(m_nX, m_nY, x, y);
}

void CGrPrimArc::GetBegPointAbs(QPoint* pPoint) const
{
    if (pPoint)
        *pPoint = QPoint(m_nX + m_nBegDx, m_nY + m_nBegDy);
}

void CGrPrimArc::GetBegPointAbs(int x0, int y0, int* x, int* y) const
{
    if (!x || !y)
        return;
    *x = x0 + m_nBegDx;
    *y = y0 + m_nBegDy;
}

void CGrPrimArc::GetEndPointAbs(int* x, int* y) const
{
    GetEndPointAbs(m_nX, m_nY, x, y);
}

void CGrPrimArc::GetEndPointAbs(QPoint* pPoint) const
{
    if (pPoint)
        *pPoint = QPoint(m_nX + m_nEndDx, m_nY + m_nEndDy);
}

void CGrPrimArc::GetEndPointAbs(int x0, int y0, int* x, int* y) const
{
    if (!x || !y)
        return;
    *x = x0 + m_nEndDx;
    *y = y0 + m_nEndDy;
}

void CGrPrimArc::SetBegPointAbs(int x, int y)
{
    SetBegPointDxDy(x - m_nX, y - m_nY);
}

void CGrPrimArc::SetBegPointAbs(const QPoint* pPoint)
{
    if (pPoint)
        SetBegPointAbs(pPoint->x(), pPoint->y());
}

void CGrPrimArc::SetEndPointAbs(int x, int y)
{
    SetEndPointDxDy(x - m_nX, y - m_nY);
}

void CGrPrimArc::SetEndPointAbs(const QPoint* pPoint)
{
    if (pPoint)
        SetEndPointAbs(pPoint->x(), pPoint->y());
}

void CGrPrimArc::GetBegPointDxDy(int* dx, int* dy) const
{
    if (!dx || !dy)
        return;
    *dx = m_nBegDx;
    *dy = m_nBegDy;
}

void CGrPrimArc::SetBegPointDxDy(int dx, int dy)
{
    m_nBegDx = dx;
    m_nBegDy = dy;
}

void CGrPrimArc::GetEndPointDxDy(int* dx, int* dy) const
{
    if (!dx || !dy)
        return;
    *dx = m_nEndDx;
    *dy = m_nEndDy;
}

void CGrPrimArc::SetEndPointDxDy(int dx, int dy)
{
    m_nEndDx = dx;
    m_nEndDy = dy;
}

bool CGrPrimTxt::Serialize(Cvg2Archive& ar)
{
    if (!CGrPrim::Serialize(ar))
        return false;
    if (ar.IsLoading()) {
        int left = m_nX, top = m_nY, right = m_nX + m_nDx, bottom = m_nY + m_nDy;
        NormCoord(&left, &top, &right, &bottom);
        SetLimRectAbs(left, top, right, bottom);
    }
    auto nType = static_cast<std::uint16_t>(m_nTypeTxt);
    if (!ar.Serialize(nType))
        return false;
    m_nTypeTxt = static_cast<tagTypePrimTxt>(nType);
    return ar.Serialize(m_sText) && ar.Serialize(m_nHeightFont);
}

void CGrPrimTxt::ReScalePrim(double kx, double ky)
{
    CGrPrim::ReScalePrim(kx, ky);
    m_nHeightFont = Round(m_nHeightFont * ky);
}

void CGrPrimTxt::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                      const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    const bool bKey = m_nTypeTxt == TxtKeyDefined || m_nTypeTxt == TxtKeyRequested;
    pDraw->Text(r.left, r.top, r.right, r.bottom, nColour, m_nHeightFont,
                bKey ? pDraw->GetStrTxtKey(m_sText) : m_sText);
}

bool CGrPrimFill::Serialize(Cvg2Archive& ar)
{
    if (!CGrPrim::Serialize(ar))
        return false;
    return !IsFieldInArchive(ar, 8) || ar.Serialize(m_nKind);
}

void CGrPrimFill::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                       const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const
{
    const RECT r = DrawRect(pDraw, pOwn, pTarget);
    pDraw->Fill(r.left, r.top, nColour, m_nKind);
}
