#pragma once

// The order in which clamp descriptions list terminal strips.

class CTerminal;

// Designations from the last to the first (ordinal texts). Strict, so that strips of one
// designation keep their order in a stable sort.
bool CompareTerminalsByDesignation(const CTerminal& a, const CTerminal& b);
