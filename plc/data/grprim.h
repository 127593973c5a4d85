#pragma once

// The primitives of a PLC graphic symbol: lines, rectangles, circles and ellipses, arcs, texts
// and fill points. Each remembers the anchor line of its symbol (its fix) and follows that line
// when the symbol is drawn into a size object whose lines have moved.

#include "plc/data/database.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>

class CDrawGO;
class CSizeGOElementPRP;

// A rectangle as the symbol code passes it: left, top, right, bottom (or x, y, dx, dy).
struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const RECT&) const = default;
};

enum tagTypePrim : std::int32_t
{
    PrimNone = 0,
    PrimLine = 1,
    PrimRect = 2,
    PrimCir = 3,
    PrimArc = 4,
    PrimTxt = 5,
    PrimFill = 6,
};

enum tagTypePrimTxt : std::int32_t
{
    TxtPlain = 0,
    TxtKeyDefined = 1,
    TxtKeyRequested = 2,
};

class VG2DATA_EXPORT CGrPrim : public CDataBase
{
public:
    CGrPrim() = default;
    CGrPrim(const CGrPrim&) = default;
    CGrPrim& operator=(const CGrPrim&) = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}
    virtual std::unique_ptr<CGrPrim> new_obj() const;
    virtual std::unique_ptr<CGrPrim> clone_obj() const;
    virtual ~CGrPrim() = default;

    // The index of the anchor line nearest to the vertical middle; the first wins a tie.
    std::uint16_t FindNearLineFix(const CSizeGOElementPRP* pSize, int y) const;
    std::uint16_t FindNearLineFix(const CSizeGOElementPRP* pSize, int y1, int y2) const;
    void SetFixLimRect(const CSizeGOElementPRP* pSize, const RECT* pRect);
    void SetFixLimRect(const CSizeGOElementPRP* pSize, int x, int y, int dx, int dy);
    void SetFixLimRectAbs(const CSizeGOElementPRP* pSize, const RECT* pRect);
    void SetFixLimRectAbs(const CSizeGOElementPRP* pSize, int left, int top, int right, int bottom);
    // The stored rectangle moved with its anchor line from the own into the target size.
    void GetLimRectFromFix(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                           RECT* pRect) const;
    void GetLimRectFromFix(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget, int* x,
                           int* y, int* dx, int* dy) const;
    void GetLimRectFromFixAbs(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                              RECT* pRect) const;
    void GetLimRectFromFixAbs(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                              int* left, int* top, int* right, int* bottom) const;
    // Each end follows its own nearest line (vertical lines that stretch).
    void GetLimRectStretchVertAbs(const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
                                  int* left, int* top, int* right, int* bottom) const;
    void ReFixPrim(const CSizeGOElementPRP* pSize);
    virtual void ReScalePrim(double kx, double ky);
    // Draws with the primitive's own colour.
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
              const CSizeGOElementPRP* pTarget) const;
    virtual void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                      const CSizeGOElementPRP* pTarget, std::uint32_t nColour) const;

    tagTypePrim GetTypePrim() const { return m_nType; }
    std::uint32_t GetColPrim() const { return m_nColour; }
    void SetColPrim(std::uint32_t nColour) { m_nColour = nColour; }
    std::uint16_t GetFixPrim() const { return m_nFix; }
    void SetFixPrim(std::uint16_t nFix) { m_nFix = nFix; }
    void GetLimRect(int* x, int* y, int* dx, int* dy) const;
    void GetLimRect(RECT* pRect) const;
    void SetLimRect(int x, int y, int dx, int dy);
    void SetLimRect(const RECT* pRect);
    void GetLimRectAbs(int* left, int* top, int* right, int* bottom) const;
    void GetLimRectAbs(RECT* pRect) const;
    void SetLimRectAbs(int left, int top, int right, int bottom);
    void SetLimRectAbs(const RECT* pRect);
    void GetDxeDye(int* dx, int* dy) const;
    void GetDxeDye(QPoint* pPoint) const;
    void SetDxeDye(int dx, int dy);
    void SetDxeDye(const QPoint* pPoint);

protected:
    explicit CGrPrim(tagTypePrim nType) : m_nType(nType) {}
    // The drawing rectangle in the target size (stretched for vertical lines when asked).
    RECT DrawRect(const CDrawGO* pDraw, const CSizeGOElementPRP* pOwn,
                  const CSizeGOElementPRP* pTarget) const;

    tagTypePrim m_nType = PrimNone;
    std::uint32_t m_nColour = 0;
    std::uint16_t m_nFix = 0;
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nDx = 0;
    std::int32_t m_nDy = 0;
};

// The kinds share the factories through this helper.
template <class T, tagTypePrim Type>
class CGrPrimKind : public CGrPrim
{
public:
    CGrPrimKind() : CGrPrim(Type) {}
    std::unique_ptr<CGrPrim> new_obj() const override { return std::make_unique<T>(); }
    std::unique_ptr<CGrPrim> clone_obj() const override
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class VG2DATA_EXPORT CGrPrimLine : public CGrPrimKind<CGrPrimLine, PrimLine>
{
public:
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
};

class VG2DATA_EXPORT CGrPrimRect : public CGrPrimKind<CGrPrimRect, PrimRect>
{
public:
    bool Serialize(Cvg2Archive& ar) override;
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
    bool GetFill() const { return m_bFill; }
    void SetFill(bool bFill) { m_bFill = bFill; }

private:
    bool m_bFill = false;
};

class VG2DATA_EXPORT CGrPrimCir : public CGrPrimKind<CGrPrimCir, PrimCir>
{
public:
    bool Serialize(Cvg2Archive& ar) override;
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
    bool GetFill() const { return m_bFill; }
    void SetFill(bool bFill) { m_bFill = bFill; }
    double GetRotationAngle() const { return m_dAngle; }
    void SetRotationAngle(double dAngle) { m_dAngle = dAngle; }

private:
    bool m_bFill = false;
    double m_dAngle = 0.0;
};

class VG2DATA_EXPORT CGrPrimArc : public CGrPrimKind<CGrPrimArc, PrimArc>
{
public:
    bool Serialize(Cvg2Archive& ar) override;
    void ReScalePrim(double kx, double ky) override;
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
    double GetRotationAngle() const { return m_dAngle; }
    void SetRotationAngle(double dAngle) { m_dAngle = dAngle; }

    void GetBegPointAbs(int* x, int* y) const;
    void GetBegPointAbs(QPoint* pPoint) const;
    void GetBegPointAbs(int x0, int y0, int* x, int* y) const;
    void GetEndPointAbs(int* x, int* y) const;
    void GetEndPointAbs(QPoint* pPoint) const;
    void GetEndPointAbs(int x0, int y0, int* x, int* y) const;
    void SetBegPointAbs(int x, int y);
    void SetBegPointAbs(const QPoint* pPoint);
    void SetEndPointAbs(int x, int y);
    void SetEndPointAbs(const QPoint* pPoint);
    void GetBegPointDxDy(int* dx, int* dy) const;
    void SetBegPointDxDy(int dx, int dy);
    void GetEndPointDxDy(int* dx, int* dy) const;
    void SetEndPointDxDy(int dx, int dy);

private:
    std::int32_t m_nBegDx = 0;
    std::int32_t m_nBegDy = 0;
    std::int32_t m_nEndDx = 0;
    std::int32_t m_nEndDy = 0;
    double m_dAngle = 0.0;
};

class VG2DATA_EXPORT CGrPrimTxt : public CGrPrimKind<CGrPrimTxt, PrimTxt>
{
public:
    bool Serialize(Cvg2Archive& ar) override;
    void ReScalePrim(double kx, double ky) override;
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
    tagTypePrimTxt GetTypeTxt() const { return m_nTypeTxt; }
    void SetTypeTxt(tagTypePrimTxt nType) { m_nTypeTxt = nType; }
    QString GetStrTxt() const { return m_sText; }
    void SetStrTxt(const QString& sText) { m_sText = sText; }
    std::int32_t GetHeightFont() const { return m_nHeightFont; }
    void SetHeightFont(std::int32_t nHeight) { m_nHeightFont = nHeight; }

private:
    tagTypePrimTxt m_nTypeTxt = TxtPlain;
    QString m_sText;
    std::int32_t m_nHeightFont = 10;
};

class VG2DATA_EXPORT CGrPrimFill : public CGrPrimKind<CGrPrimFill, PrimFill>
{
public:
    // Kind 15: a solid fill in the host; other kinds are the host's hatch styles.
    static constexpr std::int32_t kSolid = 15;

    bool Serialize(Cvg2Archive& ar) override;
    using CGrPrim::Draw;
    void Draw(CDrawGO* pDraw, const CSizeGOElementPRP* pOwn, const CSizeGOElementPRP* pTarget,
              std::uint32_t nColour) const override;
    std::int32_t GetTypet() const { return m_nKind; }
    void SetType(std::int32_t nKind) { m_nKind = nKind; }

private:
    std::int32_t m_nKind = kSolid;
};
