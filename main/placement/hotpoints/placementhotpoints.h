#pragma once

// Registers the hot-point classes of the symbols on lines, grouping marks, earthing bosses and
// bars, coaxial cables and jumpers with the run-time interface factory.
void RegisterSymbolHotPoints();
