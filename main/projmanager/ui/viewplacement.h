#pragma once

// Whether the project manager's "Вставить вид аппарата" can place a view of the item's apparatus
// or terminal strip: an open sheet of a layout document is active and the apparatus or strip has
// layout views.

class CProjectContainer;
class QStandardItem;

bool CanPlaceLayoutView(CProjectContainer& projects, int nKind, const QStandardItem* pItem);
