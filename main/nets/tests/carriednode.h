#pragma once

// A net that a model stream carries through a load: a load forms the node data, which drops every
// net that no line or connection point carries, so a test net gets a line on a circuit sheet.

#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <memory>

// The sheet of the line, or null.
inline CGraphSheet* CarryOnCircuitSheet(CProject& project, CPU& node)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист 1")));
    if (!pSheet)
        return nullptr;
    CLContainer& lines = project.GetLContainer();
    auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex,
                                               project.GetNewID(CLineBase::kLineKindIndex), pSheet,
                                               CDPoint(0, 0), CDPoint(50, 0), &lines);
    pLine->AddWire()->m_pPU = &node;
    lines.AddLine(std::move(pLine));
    return pSheet;
}
