#include "plc/data/goelementprp.h"

#include "libs/base/vg2archive.h"
#include "plc/data/archivefields.h"
#include "plc/data/drawgo.h"
#include "plc/utils/vg2utils.h"

namespace {

template <class T>
void DelPrim(Cvg2PtrList<T>& list, const T* pPrim)
{
    if (!pPrim)
        return;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == pPrim) {
            list.erase(it);
            return;
        }
    }
}

template <class T>
T& Append(Cvg2PtrList<T>& list)
{
    return list.push_back(std::make_unique<T>());
}

} // namespace

CGOElementPRP::CGOElementPRP(const CGOElementPRP& other)
    : CDataBase(other), m_nId(other.m_nId), m_sName(other.m_sName), m_size(other.m_size),
      m_listLine(other.m_listLine), m_listRect(other.m_listRect), m_listCir(other.m_listCir),
      m_listArc(other.m_listArc), m_listTxt(other.m_listTxt), m_listFill(other.m_listFill)
{
}

CGOElementPRP& CGOElementPRP::operator=(const CGOElementPRP& other)
{
    if (this == &other)
        return *this;
    Clear();
    m_nId = other.m_nId;
    m_sName = other.m_sName;
    m_size = other.m_size;
    m_listLine = other.m_listLine;
    m_listRect = other.m_listRect;
    m_listCir = other.m_listCir;
    m_listArc = other.m_listArc;
    m_listTxt = other.m_listTxt;
    m_listFill = other.m_listFill;
    return *this;
}

void CGOElementPRP::Clear()
{
    m_nId = 0;
    m_sName.clear();
    ClearGraphics();
}

void CGOElementPRP::ReInit()
{
    Clear();
    m_size.ReInit();
}

void CGOElementPRP::ClearGraphics()
{
    m_size.Clear();
    m_listLine.RemoveAll();
    m_listRect.RemoveAll();
    m_listCir.RemoveAll();
    m_listArc.RemoveAll();
    m_listTxt.RemoveAll();
    m_listFill.RemoveAll();
    m_size.ReInit();
}

bool CGOElementPRP::Serialize(Cvg2Archive& ar)
{
    if (!ar.Serialize(m_nId) || !ar.Serialize(m_sName) || !m_size.Serialize(ar) ||
        !m_listLine.Serialize(ar) || !m_listRect.Serialize(ar) || !m_listCir.Serialize(ar) ||
        !m_listArc.Serialize(ar) || !m_listTxt.Serialize(ar))
        return false;
    return !IsFieldInArchive(ar, 8) || m_listFill.Serialize(ar);
}

template <class F>
void CGOElementPRP::ForEachPrim(F f)
{
    for (auto& p : m_listLine)
        f(*p);
    for (auto& p : m_listRect)
        f(*p);
    for (auto& p : m_listCir)
        f(*p);
    for (auto& p : m_listArc)
        f(*p);
    for (auto& p : m_listTxt)
        f(*p);
    for (auto& p : m_listFill)
        f(*p);
}

bool CGOElementPRP::AddLineAbsFix(int x1, int y1, int x2, int y2, std::uint32_t nColour)
{
    CGrPrimLine& line = Append(m_listLine);
    line.SetFixLimRectAbs(&m_size, x1, y1, x2, y2);
    line.SetColPrim(nColour);
    return true;
}

bool CGOElementPRP::AddRectAbsFix(int left, int top, int right, int bottom, std::uint32_t nColour,
                                  bool bFilled)
{
    CGrPrimRect& rect = Append(m_listRect);
    rect.SetFixLimRectAbs(&m_size, left, top, right, bottom);
    rect.SetColPrim(nColour);
    rect.SetFill(bFilled);
    return true;
}

bool CGOElementPRP::AddEllipseAbsFix(int left, int top, int right, int bottom,
                                     std::uint32_t nColour, bool bFilled, double dAngle)
{
    CGrPrimCir& cir = Append(m_listCir);
    cir.SetFixLimRectAbs(&m_size, left, top, right, bottom);
    cir.SetColPrim(nColour);
    cir.SetFill(bFilled);
    cir.SetRotationAngle(dAngle);
    return true;
}

bool CGOElementPRP::AddArcAbsFix(int left, int top, int right, int bottom, int bx, int by, int ex,
                                 int ey, std::uint32_t nColour, double dAngle)
{
    CGrPrimArc& arc = Append(m_listArc);
    arc.SetFixLimRectAbs(&m_size, left, top, right, bottom);
    arc.SetColPrim(nColour);
    arc.SetBegPointAbs(bx, by);
    arc.SetEndPointAbs(ex, ey);
    arc.SetRotationAngle(dAngle);
    return true;
}

bool CGOElementPRP::AddTextAbsFix(int left, int top, int right, int bottom, std::uint32_t nColour,
                                  tagTypePrimTxt nKind, int nFontHeight, const QString& sText)
{
    NormCoord(&left, &top, &right, &bottom);
    CGrPrimTxt& text = Append(m_listTxt);
    text.SetFixLimRectAbs(&m_size, left, top, right, bottom);
    text.SetColPrim(nColour);
    text.SetTypeTxt(nKind);
    text.SetStrTxt(sText);
    text.SetHeightFont(nFontHeight);
    return true;
}

bool CGOElementPRP::AddFillAbsFix(int x, int y, std::uint32_t nColour, std::int32_t nKind)
{
    CGrPrimFill& fill = Append(m_listFill);
    fill.SetFixLimRectAbs(&m_size, x, y, x, y);
    fill.SetColPrim(nColour);
    fill.SetType(nKind);
    return true;
}

void CGOElementPRP::DelLine(const CGrPrimLine* pPrim)
{
    DelPrim(m_listLine, pPrim);
}

void CGOElementPRP::DelRect(const CGrPrimRect* pPrim)
{
    DelPrim(m_listRect, pPrim);
}

void CGOElementPRP::DelEllipse(const CGrPrimCir* pPrim)
{
    DelPrim(m_listCir, pPrim);
}

void CGOElementPRP::DelArc(const CGrPrimArc* pPrim)
{
    DelPrim(m_listArc, pPrim);
}

void CGOElementPRP::DelText(const CGrPrimTxt* pPrim)
{
    DelPrim(m_listTxt, pPrim);
}

void CGOElementPRP::DelFill(const CGrPrimFill* pPrim)
{
    DelPrim(m_listFill, pPrim);
}

void CGOElementPRP::SetLineAbsFix(CGrPrimLine* pLine, int x1, int y1, int x2, int y2)
{
    pLine->SetFixLimRectAbs(&m_size, x1, y1, x2, y2);
}

void CGOElementPRP::AddLineVstav(std::uint16_t nOffs, tagTypeLnVstav nType)
{
    m_size.AddLineVstav(nOffs, nType);
    ReFixAllItems();
}

void CGOElementPRP::SetLineVstav(std::uint16_t k, std::uint16_t nOffs)
{
    m_size.SetLineVstav(k, nOffs);
    ReFixAllItems();
}

void CGOElementPRP::SetLineVstav(std::uint16_t k, std::uint16_t nOffs, tagTypeLnVstav nType)
{
    m_size.SetLineVstav(k, nOffs, nType);
    ReFixAllItems();
}

void CGOElementPRP::DelLineVstav(std::uint16_t k)
{
    m_size.DelLineVstav(k);
    ReFixAllItems();
}

void CGOElementPRP::ReFixAllItems()
{
    ForEachPrim([this](CGrPrim& prim) { prim.ReFixPrim(&m_size); });
}

void CGOElementPRP::ReFixAllItems(std::uint16_t nFix)
{
    ForEachPrim([this, nFix](CGrPrim& prim) {
        if (prim.GetFixPrim() == nFix)
            prim.ReFixPrim(&m_size);
    });
}

void CGOElementPRP::ReScaleAllItems(double kx, double ky)
{
    ForEachPrim([kx, ky](CGrPrim& prim) { prim.ReScalePrim(kx, ky); });
}

void CGOElementPRP::SetSize(std::uint16_t nWidth, std::uint16_t nHeight, bool bRescale)
{
    const std::uint16_t nOldHeight = m_size.GetHeight();
    const std::uint16_t nOldWidth = m_size.GetWidth();
    if (nWidth == 0 || nHeight == 0 || nOldWidth == 0 || nOldHeight == 0)
        return;
    m_size.SetSize(nWidth, nHeight, bRescale);
    ReScaleAllItems(static_cast<double>(nWidth) / nOldWidth,
                    static_cast<double>(nHeight) / nOldHeight);
    ReFixAllItems();
}

void CGOElementPRP::SetSize(const QPoint* pSize, bool bRescale)
{
    SetSize(static_cast<std::uint16_t>(pSize->x()), static_cast<std::uint16_t>(pSize->y()),
            bRescale);
}

void CGOElementPRP::SetWidth(std::uint16_t nWidth)
{
    SetSize(nWidth, m_size.GetHeight(), false);
}

void CGOElementPRP::SetHeight(std::uint16_t nHeight, bool bRescale)
{
    SetSize(m_size.GetWidth(), nHeight, bRescale);
}

void CGOElementPRP::Draw(CDrawGO* pDraw, std::uint16_t nExtension) const
{
    Draw(pDraw, &m_size, nExtension);
}

void CGOElementPRP::Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pTarget,
                         std::uint16_t nExtension) const
{
    if (pDraw->GetStretchVertLn() == 0)
        pTarget->Draw(pDraw, nExtension);
    for (const auto& p : m_listRect)
        if (p->GetFill())
            p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listCir)
        if (p->GetFill())
            p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listLine)
        p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listRect)
        if (!p->GetFill())
            p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listCir)
        if (!p->GetFill())
            p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listArc)
        p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listTxt)
        p->Draw(pDraw, &m_size, pTarget);
    for (const auto& p : m_listFill)
        p->Draw(pDraw, &m_size, pTarget);
}
