#include "main/nets/traceend.h"

bool CTraceEnd::operator==(const CTraceEnd& other) const
{
    if (m_nKind != other.m_nKind)
        return false;
    if (m_nKind == kApparatus)
        return m_apparatus.Equals(other.m_apparatus);
    if (m_nKind == kTerminal)
        return m_terminal.IsSameClamp(other.m_terminal);
    return false;
}

QString CTraceEnd::GetText() const
{
    if (m_nKind == kApparatus)
        return m_apparatus.GetText(true, true);
    if (m_nKind == kTerminal)
        return m_terminal.GetText(true, true);
    return QString();
}
