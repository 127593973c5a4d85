#include "main/projmanager/menurules.h"

#include "main/projmanager/treekinds.h"

#include <array>

namespace PMMenu {

namespace {

constexpr std::uint32_t kB1 = 8286, kB2 = 8015, kB3 = 8010, kB4 = 8011, kB5 = 8013;
constexpr std::uint32_t kVkInsert = 0x2D, kVkDelete = 0x2E;

} // namespace

bool IsEnabled(std::uint32_t nCommand, const SItem& s)
{
    const int k = s.nKind;
    const bool bTable = k == 3 && PMTree::IsSingleSheetTable(s.nDocumentType);
    switch (nCommand) {
    case 32780:
        return !(k == 5 || k >= 9 || (k == 3 && bTable));
    case 32788:
        return k == 0 || k == 1 || (k == 5 && !s.bSheetOpen && !s.bSheetIs3D) ||
               (bTable && !s.bSheetOpen);
    case 32782:
        return k == 1 || (k == 5 && s.bSheetOpen) || (bTable && s.bSheetOpen);
    case 32786:
    case 32787:
    case 8019:
    case 32841:
    case 32863:
    case 8282:
    case 8296:
        return k == 1;
    case 32880:
        return k == 1;
    case 32821:
        return k == 8;
    case 32798:
        return k == 9 || k == 10;
    case 8113:
        return !(k == 0 || k == 1 || k == 2 || k == 6 || k > 11);
    case 32812:
        return (k == 10 || k == 11) && s.bLayoutViewPossible;
    case 32817:
    case 32868:
        return k == 8 && s.bSurfaceTakesStrips;
    case 32785:
        return k == 1 || k == 3 || (k >= 7 && k <= 11) || (k == 5 && !s.bSheetIs3D);
    case 32819:
        return k == 1 || k == 2 || k == 3 || k == 5;
    case 32889:
        return k == 3 && (s.nDocumentType == 30 || s.nDocumentType == 31);
    case 32865:
        return k == 5 && s.bLayoutSheet && s.bSheetOpen;
    case 32866:
        return k == 5 && s.bLayoutSheet && !s.bSheetOpen;
    case 32833:
        return k >= 6 && k <= 10;
    case 32807:
        return k == 1 || k == 6;
    case 8275:
        return k == 1 || (k == 3 && s.bDocumentHasParameters && s.nDocumentType != 14);
    default:
        return true;
    }
}

ECommand CommandOfButton(std::uint32_t nButton, int nKind)
{
    using C = ECommand;
    constexpr std::uint32_t kB6 = 8161, kB7 = 8167, kB8 = 8017, kB9 = 8018;
    if (nButton == kB9)
        return nKind >= 1 && nKind <= 5 && nKind != 4 ? C::ExportImport : C::None;
    // Columns: the buttons 8286, 8015, 8010, 8011, 8013, 8161, 8167, 8017.
    static constexpr std::array<std::uint32_t, 8> kColumns = {kB1, kB2, kB3, kB4,
                                                              kB5, kB6, kB7, kB8};
    using Row = std::array<C, 8>;
    static constexpr std::array<Row, 12> kTable = {{
        {C::NewProject, C::OpenProject},
        {C::NewProject, C::OpenProject, C::SaveProject, C::CloseProject, C::ProjectProperties,
         C::ProjectParameters, C::ConnectionTable, C::RereadDatabase},
        {C::NewDocument, C::Export, C::NewDocument, C::Export, C::None, C::None, C::Export},
        {C::NewSheet, C::Open, C::CloseDocument, C::DeleteDocument, C::DocumentProperties,
         C::DocumentParameters, C::Export},
        {}, // the old sheet kind runs as a sheet
        {C::Open, C::CloseSheet, C::DeleteSheet, C::SheetProperties, C::Export},
        {C::AddEnclosure, C::FindApparatus},
        {C::AddSurface, C::DeleteEnclosure, C::EnclosureProperties, C::FindApparatus},
        {C::AddApparatus, C::DeleteSurface, C::SurfaceProperties, C::AddTerminalStrip,
         C::FindApparatus},
        {C::MoveFreeApparatus, C::DeleteFreeApparatus, C::ApparatusProperties, C::FindApparatus},
        {C::MovePlacedApparatus, C::TakeOffSurface, C::ApparatusProperties, C::FindApparatus},
        {C::DeleteTerminalStrip, C::TerminalStripProperties},
    }};
    if (nKind == 4)
        nKind = 5;
    if (nKind < 0 || nKind >= int(kTable.size()))
        return C::None;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i] == nButton)
            return kTable[std::size_t(nKind)][i];
    return C::None;
}

std::optional<std::uint32_t> ButtonOfCommand(std::uint32_t nCommand, int nKind)
{
    switch (nCommand) {
    case 32780:
    case 32798:
        return kB1;
    case 32788:
        return nKind == 5 ? kB1 : kB2;
    case 32782:
        return nKind == 5 ? kB2 : nKind == 3 ? kB3 : kB4;
    case 8113:
        return nKind == 3 ? kB4 : nKind == 5 ? kB3 : nKind == 11 ? kB1 : kB2;
    case 32785:
        return nKind == 1 || nKind == 3 ? kB5 : nKind == 5 ? kB4 : nKind == 11 ? kB2 : kB3;
    case 32821:
        return kB5;
    default:
        return std::nullopt;
    }
}

std::optional<std::uint32_t> ButtonOfKey(std::uint32_t nKey, int nKind)
{
    if (nKey == kVkInsert && nKind >= 1 && nKind <= 10 && nKind != 5)
        return kB1;
    if (nKey != kVkDelete)
        return std::nullopt;
    if (nKind == 1 || nKind == 3)
        return kB4;
    if (nKind == 5)
        return kB3;
    if (nKind >= 7 && nKind <= 10)
        return kB2;
    if (nKind == 11)
        return kB1;
    return std::nullopt;
}

} // namespace PMMenu
