#pragma once

// A sheet of a connection diagram.

#include "main/project/schemesheet.h"

class CDocumentE4;

class CSheetE4 : public CSchemeSheet
{
public:
    using Document = CDocumentE4;
    // The kind under which terminal tables register their drawings.
    static constexpr std::int32_t kTerminalTableKind = 26;

    CSheetE4(CDocumentE4* pDocument, std::uint32_t nID, QString sName, bool bOpen);
    // A copy redraws the cord marks of an old project again.
    CSheetE4(const CSheetE4& other) : CSchemeSheet(other) {}

    bool AcceptsKind(int nKind) const override { return nKind == 2; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
    void RedrawSheet(Draxon::IDocument* pDocument) override;

private:
    // Cord marks of projects older than their anchors are drawn a second time, once per sheet.
    bool m_bCordMarksRedrawn = false;
};
