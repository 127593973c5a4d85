#pragma once

// A connection point: where lines meet each other or end at a symbol clamp, a clamp object, a
// special symbol or a plug-in connection. It owns its potential-node symbol, which carries its
// sheet, position and id.

#include "main/lines/lcpugosimple.h"
#include "main/lines/lineconnection.h"
#include "main/lines/pluginconnection.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

class CPContainer;
class CProject;
class CPU;

namespace Draxon {
class IDocument;
}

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
    // No line of kind 2, 3 or 4 and no clamp object.
    bool CanHoldSymbol() const;
    // Whether the line may end here: no T-junction of simple lines off circuit diagrams, no
    // group or bus line at a symbol or clamp object, group and bus lines apart, no cross
    // reference at the line's end.
    bool CanConnectLine(const CLineBase* pLine) const;

    // Appends the line unless one with its id is here.
    bool AddLine(CLineBase* pLine);
    // Takes the line out; false when it is not here. With bMerge two collinear simple lines
    // left at a free point are merged into one.
    bool RemoveLine(const CLineBase* pLine, bool bMerge = false);
    const std::vector<CLineBase*>& GetLines() const { return m_lines; }

    // Attaching and detaching; the document is that of the active sheet, or null.
    bool AttachToSymbol(Draxon::IDocument* pDocument, CUGOBase* pSymbol, std::int32_t nClamp);
    bool AttachToClampObject(Draxon::IDocument* pDocument, CUGOClamp* pClampObject);
    bool LinkObject(Draxon::IDocument* pDocument, CSpecSymbWithPoint* pSymbol);
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine, bool bNoRedraw1,
                     bool bNoRedraw2);
    // Clamp number 0 detaches from any clamp of the symbol.
    bool DetachFromSymbol(const CUGOBase* pSymbol, std::int32_t nClamp);
    void DetachFromSymbolAny(const CUGOBase* pSymbol);
    void ClearAttachments(Draxon::IDocument* pDocument);
    void AddPlugInClamp(Draxon::IDocument* pDocument, CUGOBase* pSymbol, std::int32_t nClamp);
    // A line end dragged away from the point; a clamp object follows a single line.
    void ReleaseLine(Draxon::IDocument* pDocument, CLineBase* pLine);
    void OnSymbolClampRemoved(Draxon::IDocument* pDocument, const CUGOBase* pSymbol,
                              std::int32_t nClamp);
    void OnSymbolRemoved(Draxon::IDocument* pDocument, const CUGOBase* pSymbol);
    // Deletes the table point of the point's node symbol: its drawing goes at once on the
    // active sheet, else with the sheet's next opening.
    void DeletePUSymbol(Draxon::IDocument* pDocument);

    // The node at the point: that of the last wire of the first line with wires; none where a
    // group line ends or on a symbol of the kind without nodes. With a repeated clamp number,
    // the nodes of the entries.
    std::vector<CPU*> GetPUs() const;
    // GetPUs without the group-line exception.
    std::vector<CPU*> GetPUsAny() const;
    bool CarriesPU(std::uint32_t nPU) const;

    // Per-clamp node entries, kept where the symbol's clamp number occurs more than once.
    bool IsClampNumberRepeated() const;
    // The entry of the same apparatus part and clamp takes the node, else one is appended; the
    // node left and the node taken are flagged for refresh.
    void SetClampPU(const CClampPU& entry);
    void SetClampPUByNode(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp,
                          const CPU* pPU);
    bool RemoveClampPU(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp);
    bool RemoveClampPUOfNode(std::uint32_t nPU);
    void ClearClampPUs() { m_clampPUs.clear(); }
    // The node of the entry, dropping an entry no wire here carries any longer.
    CPU* FindClampPU(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp);
    QStringList GetClampNamesOfPU(std::uint32_t nPU) const;
    std::vector<CPU*> GetUnassignedPUs(std::uint32_t nAppNumber, const QUuid& part,
                                       const QString& sClamp) const;
    // Appends the entries; sorted, larger clamp names come first.
    void CopyClampPUsTo(std::vector<CClampPU>& entries, bool bSort) const;
    QStringList GetClampPUNames() const;
    void CopyClampPUs(const CConPoint& other) { m_clampPUs = other.m_clampPUs; }
    void CopyCarriedClampPUs(const CConPoint& other);
    const std::vector<CClampPU>& GetClampPUs() const { return m_clampPUs; }
    bool HasClampPUs() const { return !m_clampPUs.empty(); }

    // Marks.
    bool NeedsNoJunctionMark() const;
    bool IsPlainJunction() const;
    int RemoveJunctionMark(Draxon::IDocument* pDocument);
    bool IsEmpty() const;
    bool AllInEdit() const;
    bool HasLineInEdit() const;
    void MarkLinesForRedraw() const;
    // Whether the plug-in connection holds a clamp of a symbol with the id.
    bool PlugInHasClamp(std::uint32_t nSymbolID, std::int32_t nClamp) const;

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

    // The attachment setters: the point leaves the container's index of the attachment and
    // enters it again; a symbol or plug-in change also re-keys it in the point index.
    // The symbol and clamp the point sits on; no symbol means clamp 0.
    void SetSymbol(CUGOBase* pSymbol, std::int32_t nClamp);
    void SetClampObject(CUGOClamp* pClampObject);
    void SetSpecialSymbol(CSpecSymbWithPoint* pSymbol);
    void SetPlugInConnection(std::unique_ptr<CPlugInConnection> pPlugIn);

    // The symbol of the kind index with the id in the project's container of that kind; null
    // when the project keeps no such container.
    static CUGOBase* FindSymbol(CProject* pProject, std::int32_t nKindIndex, std::uint32_t nID);
    // With one line here, a circuit symbol's clamp stops naming the node it no longer reaches.
    void ClearSymbolClampNodes();

private:
    // A loaded entry keeps its part when the project still has it (bLookUp: the record names
    // one); else, at a symbol, takes the first part with a clamp of the entry's name, trying
    // the apparatus attached to the symbol's before the symbol's own; else keeps none.
    static void ResolveClampPUPart(CClampPU& entry, CProject* pProject, const CUGOBase* pSymbol,
                                   bool bLookUp);
    friend class CPointBaseContainer;

    void MarkNodeForRefresh(std::uint32_t nPU) const;
    void MarkLinesForRefresh(std::int32_t nKind) const;
    void RedrawGraphic(Draxon::IDocument* pDocument);
    void RemoveGraphicDrawing(Draxon::IDocument* pDocument);
    bool IsWiredTo(std::uint32_t nPU) const;
    bool HasLineOfKind(std::int32_t nKind) const;
    // The two simple lines left here merged into one; false when the line container refuses.
    bool MergeRemainingLines();
    CPContainer* PointIndex() const;

    std::vector<CLineBase*> m_lines;
    CUGOClamp* m_pClampObject = nullptr;
    CSpecSymbWithPoint* m_pSpecSymbol = nullptr;
    std::unique_ptr<CPlugInConnection> m_pPlugIn;
    CUGOBase* m_pSymbol = nullptr;
    std::vector<CClampPU> m_clampPUs;
    std::int32_t m_nClamp = 0;
    std::unique_ptr<CLCPUGOSimple> m_pGraphic;
};
