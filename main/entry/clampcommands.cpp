#include "main/entry/clampcommands.h"

#include "main/entry/host/cda.h"
#include "main/entry/placementgates.h"
#include "main/placement/creators/clampcreator.h"
#include "main/project/graphsheet.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"

#include <memory>

std::optional<std::int32_t> RunCreateClamp(std::int32_t nKind, std::int32_t nType)
{
    CGraphSheet* pSheet =
        PassSheetGate(&IsSheetE3Only, QStringLiteral("Невозможно создать клемму"),
                      QStringLiteral("Для создания клеммы необходимо открыть схему электрическую "
                                     "принципиальную, при помощи менеджера проектов."));
    if (pSheet) {
        Draxon::IDocument* pDocument = CDA::GetDraxonApplication()->ActiveDocument();
        bool bInserted = false;
        // A fresh creator for every point.
        auto pCreator = std::make_unique<CClampCreator>(nKind, nType);
        CDPoint point;
        while (pCreator->GetInsertPoint(pDocument, QStringLiteral("Укажите точку вставки клеммы"),
                                        point)) {
            bInserted = pCreator->InsertClamp(pDocument, pSheet, point) || bInserted;
            pCreator = std::make_unique<CClampCreator>(nKind, nType);
        }
        if (bInserted)
            CUndoRecorder::Instance().PostUndoSave();
    }
    EndPointCommand();
    return std::nullopt;
}
