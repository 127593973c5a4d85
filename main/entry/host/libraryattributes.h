#pragma once

// The library attribute: the one binding between a host drawing object or document and a
// model object. It carries key 1 = 13698, two keys of the caller and one value (an unsigned
// 32-bit number kept as a double). References are the host's (0 = none).

#include "platform/draxon/idocument.h"

#include <functional>

class CStorageMng;

inline constexpr double kLibraryAttributeType = 142722316856.0;
inline constexpr std::int32_t kLibraryAttributeKey = 13698;

// The attribute index of the active sheet, null when no sheet is active. The container of
// open projects supplies it.
void SetActiveSheetStorageSource(std::function<CStorageMng*()> source);

void SetLibraryAttribute(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3,
                         std::uint32_t nValue, bool bIndex);
// The value of the object's first library attribute (0 when none); its keys 2 and 3 go to the
// given places (0 when none).
std::uint32_t GetLibraryAttribute(std::uint32_t nObject, std::int32_t* pKey2 = nullptr,
                                  std::int32_t* pKey3 = nullptr);
std::uint32_t FindAttributeValue(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3);
std::uint32_t ReadAttributeValue(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3);
// Drops the object's sheet-index entry and deletes all its library attributes.
void DeleteAllAttributes(std::uint32_t nObject);
// Deletes every attribute of the library's type on the object; the index is not touched.
void DeleteObjectAttributes(std::uint32_t nObject);
void DropSheetIndexEntry(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue);
// The object that carries the attribute (13698, key 2, key 3) with the value, 0 when none.
// With bIndexOnly only the active sheet's index is asked. Without it the active 2D document
// is searched; no active 2D document throws CVXError.
std::uint32_t FindHostObject(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue,
                             bool bIndexOnly);
void ResetHostObjectCache();
// Deletes the library attributes of every object of the active document.
void RemoveDocumentAttributes();
void DeleteActiveViewObjects(Draxon::IDocument* pDocument);
void DeleteAllDocumentObjects(Draxon::IDocument* pDocument);
// Turns the library objects of the active document into plain host objects.
void DetachLibraryObjects();
