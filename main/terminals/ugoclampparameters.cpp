#include "main/terminals/ugoclampcontainer.h"

#include "main/entry/host/libraryattributes.h"
#include "main/settings/ui/clampsetupdlg.h"
#include "main/terminals/ugoclamp.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

namespace {

constexpr int kIdOk = 1;

} // namespace

void CUGOClampContainer::EditParameters(Draxon::IDocument* pDocument)
{
    const std::vector<Draxon::IDrawingObject*> selection =
        pDocument ? pDocument->Selection() : std::vector<Draxon::IDrawingObject*>();
    const std::uint32_t nID = selection.empty() ? 0
                                                : FindAttributeValue(selection.front()->Reference(),
                                                                     CUGOClamp::kKindIndex, 0);
    CUGOClamp* pSymbol = nID != 0 && selection.size() == 1 ? FindUGOClamp(nID) : nullptr;
    if (!pSymbol) {
        VXWin::CMessageBoxService::Show(
            selection.size() > 1
                ? QStringLiteral("Для установки параметров клеммы следует выделить один объект.")
                : QStringLiteral("Для установки параметров клеммы следует выделить клемму."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return;
    }
    std::unique_ptr<CUGOClamp> pCopy = pSymbol->Clone();
    CClampSetupDlg dialog;
    dialog.SetUGOClamp(pCopy.get());
    if (dialog.DoModal() != kIdOk || !dialog.IsModified())
        return;
    pSymbol->Assign(*pCopy);
    pSymbol->Rebuild(pDocument);
}
