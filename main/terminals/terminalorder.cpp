#include "main/terminals/terminalorder.h"

#include "main/terminals/terminal.h"

bool CompareTerminalsByDesignation(const CTerminal& a, const CTerminal& b)
{
    return QString::compare(b.GetDesignation(), a.GetDesignation(), Qt::CaseSensitive) < 0;
}
