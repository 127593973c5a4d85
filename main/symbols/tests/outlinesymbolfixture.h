#pragma once

// Group-cable marks and jumpers in the project's own containers, on a circuit-diagram sheet
// shown by the real host, with simple lines to join them and the records their streams hold.

#include "main/entry/streams/streamvalues.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/tests/layoutsheetfixture.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"

// The macro-object record: identifier, sheet, placement angle and point.
inline void WriteMacroBase(omemstream& out, std::uint32_t nID, std::uint32_t nSheet)
{
    WriteValue(out, nID);
    WriteValue(out, nSheet);
    WriteValue(out, 0.0);
    WriteCDPoint(out, CDPoint());
}

// The symbol base record as a stream of the version holds it (the box from 217 on).
inline void WriteSymbolBase(omemstream& out, std::uint32_t nID, std::uint32_t nSheet,
                            std::uint32_t v, const CDPoint& base = CDPoint(10, 20))
{
    WriteMacroBase(out, nID, nSheet);
    WriteCDPoint(out, base);
    if (v >= 217) {
        WriteCDPoint(out, CDPoint(1, 2));
        WriteCDPoint(out, CDPoint(3, 4));
    }
}

class OutlineSymbolFixture : public LayoutSheetFixture
{
protected:
    OutlineSymbolFixture() : LayoutSheetFixture(0) {}

    CGCContainer& Marks() { return m_project.GetGCContainer(); }
    CJumperContainer& Jumpers() { return m_project.GetJumperContainer(); }
    CPContainer& Points() { return m_project.GetPContainer(); }

    CLineBase* AddLine(const CDPoint& from, const CDPoint& to, CGraphSheet* pSheet = nullptr)
    {
        CLContainer& lines = m_project.GetLContainer();
        return lines.AddLine(
            std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, m_project.GetNewID(1),
                                          pSheet ? pSheet : m_pSheet, from, to, &lines));
    }
    // A sheet of a new document of the kind (1 connection, 2 wiring, 3 general diagram).
    CGraphSheet* AddSheetOfKind(std::int32_t nDocumentKind)
    {
        return dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(nDocumentKind)->AddSheet("Лист"));
    }

    // Loads a container section of the version; the load messages go to pMessages.
    template <class Container>
    bool LoadSection(Container& container, const QByteArray& bytes, std::uint32_t v,
                     QStringList* pMessages = nullptr, std::size_t* pRemaining = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &m_project);
        const bool bRead = container.Load(ls);
        if (pMessages)
            *pMessages = ls.m_messages;
        if (pRemaining)
            *pRemaining = in.remaining();
        return bRead;
    }

    static bool NearPoint(const CDPoint& p, double x, double y)
    {
        return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
    }
};
