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
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;

    // The sheet of the project's first specification made for this sheet's scheme; null when
    // there is none.
    CSheetSP* FindSpecSheet() const;
    // Links the active drawing's specification description to the document path, adding one
    // on the host's style library "graphic.lxq" (style 1) when the drawing has none.
    static void LinkSpecDescription(const QString& sPath);

private:
    // The specification sheet and the other sheets of the scheme, in that order.
    std::vector<CSheetBase*> CompanionSheets() const;
};
