#pragma once

// The connection point that stands at one point of a sheet, found through the point index.

class CConPoint;
class CDPoint;
class CPContainer;
class CSheetBase;

// Null when no point stands there.
CConPoint* FindConPointAt(CPContainer& points, CSheetBase* pSheet, CDPoint at);
