#pragma once

// A clamp of an apparatus part, named as the part's description names it.

#include <QString>

class CPart;

class CAppClamp
{
public:
    CAppClamp(CPart* pPart, QString strName) : m_pPart(pPart), m_strName(std::move(strName)) {}

    CPart* GetPart() const noexcept { return m_pPart; }
    const QString& GetName() const noexcept { return m_strName; }

private:
    CPart* m_pPart;
    QString m_strName;
};
