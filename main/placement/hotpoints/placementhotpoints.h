#pragma once

// Registers the hot-point classes of connection lines, symbols and apparatus views, the symbols
// on lines, grouping marks, earthing bosses and bars, coaxial cables, jumpers, strip tables,
// clamp symbols, clamp-number tables, zone partitions and their axes with the run-time interface
// factory.
void RegisterSymbolHotPoints();
