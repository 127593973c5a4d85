#pragma once

// The connector of a plug-in line: the symbol clamps it is plugged onto, in the order added.

#include <cstdint>
#include <vector>

class CLineBase;
class CUGOBase;
class omemstream;
struct CProjectLoadStruct;

class CPlugInConnection
{
public:
    struct CClampRef
    {
        CUGOBase* pSymbol = nullptr;
        std::int32_t nClamp = 0;
    };

    explicit CPlugInConnection(CLineBase* pLine = nullptr) : m_pLine(pLine) {}
    CPlugInConnection(const CPlugInConnection&) = delete;
    CPlugInConnection& operator=(const CPlugInConnection&) = delete;
    virtual ~CPlugInConnection() = default;

    void AddClamp(CUGOBase* pSymbol, std::int32_t nClamp);
    // The reference to this very symbol's clamp, or null.
    const CClampRef* FindClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const;
    const CClampRef* GetFirstClamp() const;
    const CClampRef* GetLastClamp() const;
    const std::vector<CClampRef>& GetClampRefs() const { return m_clamps; }
    // The symbol of the first reference whose symbol has another id, or null.
    CUGOBase* FindOtherSymbol(std::uint32_t nSymbolID) const;
    CLineBase* GetLine() const { return m_pLine; }
    // 0.0 when the smallest angle of the circuit symbols is 90 or 270, else 90.0: the text
    // stands across the symbols' direction. 90.0 without circuit symbols.
    double CalcTextAngle() const;

    // The record: the clamp count, then per clamp the symbol's id and kind index and the clamp
    // number. Load reads every entry, so the stream stays in step, and answers false when the
    // project lacks a symbol (the caller drops the connection); a count beyond the data throws.
    bool Load(CProjectLoadStruct& ls);
    void Save(omemstream& out) const;

private:
    CLineBase* m_pLine = nullptr;
    std::vector<CClampRef> m_clamps;
};
