#pragma once

// Special points of library objects that the host asks for while the user edits a drawing.

#include <QString>

#include <cstdint>

// The point of type nType of the object nId of kind nKind (the project's macro-object key) in
// the project selected in the project manager. Returns nIndex and writes the non-null outputs on
// success; -1 without a selected project, -2 when the object's container is missing, -3 when the
// object or its point is missing, -5 for a combination of type and kind that has no point.
std::int32_t FindSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                           const QString& sName, std::uint32_t nIndex, double* pX, double* pY);
