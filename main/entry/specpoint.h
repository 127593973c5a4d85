#pragma once

// Special points of library objects that the host asks for while the user edits a drawing.

#include <QString>

#include <cstdint>

class CProject;

// The point of type nType of the object nId of kind nKind (the project's macro-object key) in
// the project selected in the project manager. Returns nIndex and writes the non-null outputs on
// success; -1 without a selected project, -2 when the object's container is missing, -3 when the
// object or its point is missing, -4 when the object is not of the sort the type asks for, -5 for
// a combination of type and kind that has no point or a text field that matches nothing.
std::int32_t FindSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                           const QString& sName, std::uint32_t nIndex, double* pX, double* pY);

// The same in the project.
std::int32_t FindProjectSpecPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                                  std::int32_t nType, const QString& sName, std::uint32_t nIndex,
                                  double* pX, double* pY);
