#pragma once

// A sheet of a placement scheme. While it is open, the drawings of the other sheets of its
// scheme and of the scheme's specification are unpacked beside it, and its drawing writes its
// specification objects into that specification.

#include "main/project/schemesheet.h"

class CDocumentE7;
class CSheetSP;

class CSheetE7 : public CSchemeSheet
{
public:
    using Document = CDocumentE7;

    CSheetE7(CDocumentE7* pDocument, std::uint32_t nID, QString sName, bool bOpen);

    bool OpenSheet() override;
    bool CloseSheet() override;
    bool AcceptsKind(int nKind) const override { return nKind == 3; }
    // Stamps the drawing, removes the views deleted while the sheet was closed, model and
    // drawing, and restores the model.
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
    // Asks the host window to restore the model (when the setting says so) and redraws the
    // views of this sheet that wait for a redraw.
    void RestoreModel(Draxon::IDocument* pDocument);
    // The document's settings changed: the waiting views are redrawn and the views on this
    // sheet take their texts again.
    void OnDocumentSettingsChanged(Draxon::IDocument* pDocument);

    // The sheet of the project's first specification made for this sheet's scheme; null when
    // there is none.
    CSheetSP* FindSpecSheet() const;
    // Links the active drawing's specification description to the document path, adding one
    // on the host's style library "graphic.lxq" (style 1) when the drawing has none.
    static void LinkSpecDescription(const QString& sPath);

private:
    void RedrawPendingViews(Draxon::IDocument* pDocument);
    // The specification sheet and the other sheets of the scheme, in that order.
    std::vector<CSheetBase*> CompanionSheets() const;
};
