#pragma once

// The product item of an enclosure or surface: an other item made from the catalogue record the
// holder names, with the accessories attached to it.

#include <QUuid>

#include <cstdint>

class CProject;

// Whether the project's other items hold the item.
bool HasProductItem(CProject& project, std::uint32_t nItemID);
// Erases the accessories attached to the item, then the item; nothing when it is missing.
void EraseProductItem(CProject& project, std::uint32_t nItemID);
// A new item from the description with the GUID, which must be in the project; 0 when it is not.
// A GUID zero but for its last byte marks the description's product kind 2. bOwnsItself: the
// item becomes its own owner, as an enclosure's is.
std::uint32_t MakeProductItem(CProject& project, const QUuid& record, bool bOwnsItself);
// Whether the description is in the project or could be brought in from the database.
bool HasProductDescription(CProject& project, const QUuid& record);
// Repair on open: a missing product item is made again when its description is present or loads
// from the database.
void RestoreProductItem(CProject& project, const QUuid& record, std::uint32_t& nItemID,
                        bool bOwnsItself);
