#pragma once

// The content of one precious metal in a component.

#include <QString>

class CPreciousMetal
{
public:
    CPreciousMetal() = default;
    CPreciousMetal(QString strName, double dValue) : m_strName(std::move(strName)), m_dValue(dValue)
    {
    }
    CPreciousMetal(const CPreciousMetal&) = default;
    CPreciousMetal& operator=(const CPreciousMetal&) = default;
    virtual ~CPreciousMetal() = default;

    const QString& GetName() const noexcept { return m_strName; }
    void SetName(const QString& strName) { m_strName = strName; }
    double GetValue() const noexcept { return m_dValue; }
    void SetValue(double dValue) noexcept { m_dValue = dValue; }

    // A value that is not a number equals nothing, itself included.
    bool IsEqual(const CPreciousMetal& other) const
    {
        return m_strName == other.m_strName && m_dValue == other.m_dValue;
    }

private:
    QString m_strName;
    double m_dValue = 0.0;
};
