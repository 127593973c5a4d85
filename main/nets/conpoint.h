#pragma once

// A connection point: where lines meet each other or end at a symbol clamp, a clamp object, a
// special symbol or a plug-in connection. It owns its potential-node symbol, which carries its
// sheet, position and id.

#include "main/lines/lcpugosimple.h"
#include "main/lines/lineconnection.h"
#include "main/lines/pluginconnection.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

class CPU;

class CConPoint : public CLineConnection
{
public:
    // Symbol kinds the point looks at.
    static constexpr std::int32_t kJumperSymbol = 4;
    static constexpr std::int32_t kGroundSymbol = 6;
    // Points on group-cable symbols carry no node.
    static constexpr std::int32_t kGroupCableSymbol = 8;

    struct CClampPU
    {
        std::uint32_t nAppNumber = 0;
        QUuid partGUID;
        QString sClamp;
        std::uint32_t nPU = 0;
        bool operator==(const CClampPU&) const = default;
    };

    explicit CConPoint(CPointBaseContainer* pContainer);
    CConPoint(CPointBaseContainer* pContainer, std::unique_ptr<CLCPUGOSimple> pGraphic);
    ~CConPoint() override;

    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    CDPoint GetPoint(int nIndex) const override;
    const CDPoint* GetPointRef(int nIndex) const override;
    CGraphSheet* GetSheet(int nIndex) const override;
    std::uint32_t GetObjectID(int nIndex) const override;
    bool IsAttachedTo(const CUGOClamp* pClampObject) const override;
    // With a symbol: the same symbol (class and id) at the point's clamp or at any (-1);
    // without: a clamp the plug-in connection is plugged onto.
    bool IsAttachedToClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const override;
    bool HasLine(const CLineBase* pLine) const override;
    // Replaces the list by the point's lines, marks their start-here flags, leaves one out.
    void CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                      bool bReport) const override;
    void SetHostReference(std::uint32_t nReference) override;
    bool IsReserved() const override { return false; }
    bool IsLinkedTo(const CSpecSymbWithPoint* pSymbol) const override;
    bool HasOnlyGroupLines() const override;
    bool HasOnlySimpleLines() const;

    // Appends the line unless one with its id is here.
    bool AddLine(CLineBase* pLine);
    // Takes the line out; false when it is not here.
    bool RemoveLine(const CLineBase* pLine);
    const std::vector<CLineBase*>& GetLines() const { return m_lines; }

    // The node at the point: that of the last wire of the first line with wires; none where a
    // group line ends or on a symbol of the kind without nodes.
    std::vector<CPU*> GetPUs() const;
    // The entry of the same apparatus part and clamp takes the node, else one is appended; the
    // node left and the node taken are flagged for refresh.
    void SetClampPU(const CClampPU& entry);
    bool RemoveClampPUOfNode(std::uint32_t nPU);
    void ClearClampPUs() { m_clampPUs.clear(); }
    const std::vector<CClampPU>& GetClampPUs() const { return m_clampPUs; }
    bool HasClampPUs() const { return !m_clampPUs.empty(); }

    // The length by which a line ending here is shortened; 0 at a plain junction.
    double GetLineIndent(int nSelector) const;

    CLCPUGOSimple* GetGraphic() const { return m_pGraphic.get(); }
    std::int32_t GetClampNumber() const { return m_nClamp; }
    bool HasSymbol() const { return m_pSymbol != nullptr; }
    CUGOBase* GetSymbol() const { return m_pSymbol; }
    std::int32_t GetSymbolKind() const;
    bool IsSymbolDrawPending() const { return false; }
    bool HasClampObject() const { return m_pClampObject != nullptr; }
    CUGOClamp* GetClampObject() const { return m_pClampObject; }
    CSpecSymbWithPoint* GetSpecialSymbol() const { return m_pSpecSymbol; }
    CPlugInConnection* GetPlugInConnection() const { return m_pPlugIn.get(); }

    // The symbol and clamp the point sits on; no symbol means clamp 0.
    void SetSymbol(CUGOBase* pSymbol, std::int32_t nClamp);
    void SetClampObject(CUGOClamp* pClampObject) { m_pClampObject = pClampObject; }
    void SetSpecialSymbol(CSpecSymbWithPoint* pSymbol) { m_pSpecSymbol = pSymbol; }
    void SetPlugInConnection(std::unique_ptr<CPlugInConnection> pPlugIn);

private:
    void MarkNodeForRefresh(std::uint32_t nPU) const;

    std::vector<CLineBase*> m_lines;
    CUGOClamp* m_pClampObject = nullptr;
    CSpecSymbWithPoint* m_pSpecSymbol = nullptr;
    std::unique_ptr<CPlugInConnection> m_pPlugIn;
    CUGOBase* m_pSymbol = nullptr;
    std::vector<CClampPU> m_clampPUs;
    std::int32_t m_nClamp = 0;
    std::unique_ptr<CLCPUGOSimple> m_pGraphic;
};
