#pragma once

// Registers the hot-point classes of connection lines, symbols and apparatus views, the symbols
// on lines, grouping marks, earthing bosses and bars, coaxial cables, jumpers and strip tables
// with the run-time interface factory.
void RegisterSymbolHotPoints();
