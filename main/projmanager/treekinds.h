#pragma once

// The kinds of the project tree's items and what a document's type code decides about its item.

#include <Qt>

namespace PMTree {

enum EKind
{
    kNothing = 0,
    kProject = 1,
    kDocFolder = 2,
    kDocument = 3,
    kSheetOld = 4, // never made; treated like a sheet
    kSheet = 5,
    kComponents = 6,
    kEnclosure = 7,
    kSurface = 8,
    kFreeApparatus = 9,
    kPlacedApparatus = 10,
    kTerminalStrip = 11,
};

// The item record, kept in the item's data.
inline constexpr int kKindRole = Qt::UserRole + 1;
inline constexpr int kIdRole = Qt::UserRole + 2;
inline constexpr int kObjectRole = Qt::UserRole + 3;
inline constexpr int kImageRole = Qt::UserRole + 4;

inline constexpr char kDocFolderText[] = "Документы";
inline constexpr char kComponentsText[] = "Комплектующие";

// Image indexes of the tree's image list.
inline constexpr int kImageSheetClosed = 3;
inline constexpr int kImageSheetOpen = 4;
inline constexpr int kImageMultiSheetClosed = 13;
inline constexpr int kImageMultiSheetOpen = 14;

// The image of a document item by the document's type code.
int DocumentImage(int nType);
// Documents of these types show no sheet items: their one sheet belongs to the document.
bool HidesSheets(int nType);
// Table documents with one sheet of their own (the "T" of the menu rules).
bool IsSingleSheetTable(int nType);

} // namespace PMTree
