#pragma once

// The three texts of the information panel about the selected tree item: its path, a heading
// naming what it is, and its properties.

#include <QString>

class QStandardItem;
class CProjectTree;

namespace PMInfo {

// The item's text preceded by its ancestors' texts, each followed by "\".
QString Path(const QStandardItem* pItem);
QString Title(int nKind);
QString Text(const CProjectTree& tree, const QStandardItem* pItem);

} // namespace PMInfo
