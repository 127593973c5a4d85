#pragma once

// The size of a PLC graphic symbol: width, height and insert lines. Its offset array doubles as
// the list of anchor lines of the symbol's primitives: element 0 the top edge, element 1 the
// height, element k + 2 insert line k (kind in bits 24 to 31, offset in bits 0 to 15).

#include "plc/data/database.h"

#include <QPoint>

#include <cstdint>
#include <vector>

class CDrawGO;

enum tagTypeLnVstav : std::int32_t
{
    LnVstavBoth = 0,
    LnVstavLeft = 1,
    LnVstavRight = 2,
};

struct _LINE_VSTAV
{
    tagTypeLnVstav nType = LnVstavBoth;
    std::uint16_t nOffs = 0;
    bool operator==(const _LINE_VSTAV&) const = default;
};

// The error of an operation that needs the height while the array lacks it.
inline constexpr int kErrInvalidArg = static_cast<int>(0x80070057);

class VG2DATA_EXPORT CSizeGOElementPRP : public CDataBase
{
public:
    // Element counts above this are refused on reading.
    static constexpr std::uint32_t kMaxCount = 102400;

    CSizeGOElementPRP();
    CSizeGOElementPRP(std::uint16_t nWidth, std::uint16_t nHeight);
    CSizeGOElementPRP(const CSizeGOElementPRP&) = default;
    CSizeGOElementPRP& operator=(const CSizeGOElementPRP& other);
    virtual ~CSizeGOElementPRP() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}
    // No elements at all and width 0, until ReInit or a read.
    virtual void Clear();
    // Width 0, height 0, no insert lines.
    virtual void ReInit();

    static std::uint32_t PackTypeOffs(tagTypeLnVstav nType, std::uint16_t nOffs)
    {
        return (static_cast<std::uint32_t>(nType) << 24) | nOffs;
    }
    static std::uint16_t UnPackOffs(std::uint32_t nElem) { return nElem & 0xFFFF; }
    static tagTypeLnVstav UnPackType(std::uint32_t nElem)
    {
        return static_cast<tagTypeLnVstav>(nElem >> 24);
    }
    static _LINE_VSTAV UnPackTypeOffs(std::uint32_t nElem)
    {
        return {UnPackType(nElem), UnPackOffs(nElem)};
    }

    int GetCntElemArrOffs() const { return static_cast<int>(m_arrOffs.size()); }
    std::uint32_t GetElemArrOffs(std::uint16_t i) const
    {
        return i < m_arrOffs.size() ? m_arrOffs[i] : 0;
    }
    std::uint16_t GetHeight() const;
    std::uint16_t GetWidth() const { return m_nWidth; }
    void GetSize(std::uint16_t* pWidth, std::uint16_t* pHeight) const;
    void GetSize(QPoint* pSize) const;
    void SetWidth(std::uint16_t nWidth) { m_nWidth = nWidth; }
    void SetHeight(std::uint16_t nHeight, bool bRescale) { SetSize(m_nWidth, nHeight, bRescale); }
    void SetSize(std::uint16_t nWidth, std::uint16_t nHeight, bool bRescale);
    void SetSize(const QPoint* pSize, bool bRescale);

    std::uint16_t GetCntLineVstav() const;
    std::uint16_t GetOffsLineVstav(std::uint16_t k) const;
    tagTypeLnVstav GetTypeLineVstav(std::uint16_t k) const;
    _LINE_VSTAV GetLineVstav(std::uint16_t k) const;
    std::vector<_LINE_VSTAV> GetAllLinesVstav() const;
    void AddLineVstav(std::uint16_t nOffs, tagTypeLnVstav nType);
    void SetLineVstav(std::uint16_t k, std::uint16_t nOffs);
    void SetLineVstav(std::uint16_t k, std::uint16_t nOffs, tagTypeLnVstav nType);
    void DelLineVstav(std::uint16_t k);
    void DelAllLineVstav();
    int FindFirstLineVstavUP(std::uint16_t* pK) const;
    int FindNearLineVstavUP(std::uint16_t k, std::uint16_t* pFound) const;
    int FindNearLineVstavDOWN(std::uint16_t k, std::uint16_t* pFound) const;
    // Moves insert line k to the offset and the chain of lines below it by the same amount.
    void SetNewOffsLineVstavShift(std::uint16_t k, std::uint16_t nOffs);

    // The frame (unless the painter stretches) and the insert lines.
    void Draw(CDrawGO* const pDraw, std::uint16_t nExtension) const;
    void DrawLinVstav(CDrawGO* const pDraw, std::uint16_t nOffs, tagTypeLnVstav nType,
                      std::uint32_t nColour, std::uint16_t nExtension) const;

private:
    // Throws CVXError (kErrInvalidArg) when element 1 is missing.
    void NeedHeight() const;
    bool IsLineIndex(std::uint16_t k) const { return k < GetCntLineVstav(); }
    int FindNearLineVstav(std::uint16_t k, int nDirection, std::uint16_t* pFound) const;

    std::vector<std::uint32_t> m_arrOffs;
    std::uint16_t m_nWidth = 0;
};
