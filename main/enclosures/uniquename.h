#pragma once

// A default name that no sibling has: the base, else the base followed by 1, 2, ...; an empty
// base gives 1, 2, ...

#include <QString>

template <class Taken>
QString UniqueName(const QString& sBase, Taken isTaken)
{
    int nCounter = 1;
    QString sCandidate = sBase;
    if (sBase.isEmpty())
        sCandidate = QString::number(nCounter++);
    while (isTaken(sCandidate))
        sCandidate = sBase + QString::number(nCounter++);
    return sCandidate;
}
