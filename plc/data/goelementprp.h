#pragma once

// One graphic symbol of the PLC catalogue: its size with the insert lines and six lists of
// primitives anchored to those lines.

#include "plc/data/grprim.h"
#include "plc/data/sizegoelementprp.h"
#include "plc/data/vg2ptrlist.h"

class VG2DATA_EXPORT CGOElementPRP : public CDataBase
{
public:
    CGOElementPRP() = default;
    CGOElementPRP(const CGOElementPRP& other);
    CGOElementPRP& operator=(const CGOElementPRP& other);
    virtual ~CGOElementPRP() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}
    // Id 0, empty name, no graphics.
    virtual void Clear();
    virtual void ReInit();
    // Keeps id and name; size 0 by 0 without insert lines.
    virtual void ClearGraphics();

    std::int32_t GetID() const { return m_nId; }
    void SetID(std::int32_t nId) { m_nId = nId; }
    QString GetName() const { return m_sName; }
    void SetName(const QString& sName) { m_sName = sName; }
    CSizeGOElementPRP& GetSizeGO() { return m_size; }
    const CSizeGOElementPRP& GetSizeGO() const { return m_size; }
    Cvg2PtrList<CGrPrimLine>& GetListLine() { return m_listLine; }
    Cvg2PtrList<CGrPrimRect>& GetListRect() { return m_listRect; }
    Cvg2PtrList<CGrPrimCir>& GetListCir() { return m_listCir; }
    Cvg2PtrList<CGrPrimArc>& GetListArc() { return m_listArc; }
    Cvg2PtrList<CGrPrimTxt>& GetListTxt() { return m_listTxt; }
    Cvg2PtrList<CGrPrimFill>& GetListFill() { return m_listFill; }
    const Cvg2PtrList<CGrPrimLine>& GetListLine() const { return m_listLine; }
    const Cvg2PtrList<CGrPrimRect>& GetListRect() const { return m_listRect; }
    const Cvg2PtrList<CGrPrimCir>& GetListCir() const { return m_listCir; }
    const Cvg2PtrList<CGrPrimArc>& GetListArc() const { return m_listArc; }
    const Cvg2PtrList<CGrPrimTxt>& GetListTxt() const { return m_listTxt; }
    const Cvg2PtrList<CGrPrimFill>& GetListFill() const { return m_listFill; }

    // Primitives given in absolute symbol coordinates, anchored against the own size.
    bool AddLineAbsFix(int x1, int y1, int x2, int y2, std::uint32_t nColour);
    bool AddRectAbsFix(int left, int top, int right, int bottom, std::uint32_t nColour,
                       bool bFilled);
    bool AddEllipseAbsFix(int left, int top, int right, int bottom, std::uint32_t nColour,
                          bool bFilled, double dAngle);
    bool AddArcAbsFix(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
                      std::uint32_t nColour, double dAngle);
    bool AddTextAbsFix(int left, int top, int right, int bottom, std::uint32_t nColour,
                       tagTypePrimTxt nKind, int nFontHeight, const QString& sText);
    bool AddFillAbsFix(int x, int y, std::uint32_t nColour, std::int32_t nKind);

    // Each deletes the primitive when the list holds it; anything else changes nothing.
    void DelLine(const CGrPrimLine* pPrim);
    void DelRect(const CGrPrimRect* pPrim);
    void DelEllipse(const CGrPrimCir* pPrim);
    void DelArc(const CGrPrimArc* pPrim);
    void DelText(const CGrPrimTxt* pPrim);
    void DelFill(const CGrPrimFill* pPrim);

    void SetLineAbsFix(CGrPrimLine* pLine, int x1, int y1, int x2, int y2);
    void AddLineVstav(std::uint16_t nOffs, tagTypeLnVstav nType);
    void SetLineVstav(std::uint16_t k, std::uint16_t nOffs);
    void SetLineVstav(std::uint16_t k, std::uint16_t nOffs, tagTypeLnVstav nType);
    // Removes the insert line and re-anchors every primitive, so that no fix names a line that
    // moved up by one index.
    void DelLineVstav(std::uint16_t k);
    void ReFixAllItems();
    void ReFixAllItems(std::uint16_t nFix);
    void ReScaleAllItems(double kx, double ky);
    void SetSize(std::uint16_t nWidth, std::uint16_t nHeight, bool bRescale);
    void SetSize(const QPoint* pSize, bool bRescale);
    void SetWidth(std::uint16_t nWidth);
    void SetHeight(std::uint16_t nHeight, bool bRescale);

    void Draw(CDrawGO* pDraw, std::uint16_t nExtension) const;
    // Filled areas first, then outlines, texts and fills; the frame unless the painter stretches.
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pTarget, std::uint16_t nExtension) const;

private:
    template <class F>
    void ForEachPrim(F f);

    std::int32_t m_nId = 0;
    QString m_sName;
    CSizeGOElementPRP m_size{0, 0};
    Cvg2PtrList<CGrPrimLine> m_listLine;
    Cvg2PtrList<CGrPrimRect> m_listRect;
    Cvg2PtrList<CGrPrimCir> m_listCir;
    Cvg2PtrList<CGrPrimArc> m_listArc;
    Cvg2PtrList<CGrPrimTxt> m_listTxt;
    Cvg2PtrList<CGrPrimFill> m_listFill;
};
