#pragma once

// Descriptions and record bytes shared by the symbol tests.

#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/tests/symtesting.h"

#include <QUuid>

inline QUuid TestGuid(std::uint32_t n)
{
    return QUuid(n, 0x1234, 0x4567, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67);
}

// A relay contact: two clamps with their number fields, a mechanical point, a segment and two
// allowed orientations.
inline CUGOE3Description Contact(std::uint32_t nGuid, const QString& sName = "Контакт")
{
    CUGOE3Description d;
    d.SetGUID(TestGuid(nGuid));
    d.SetName(sName);
    d.AddMechanicalPoint(0, 5, 1);
    d.AddClampPoint(0, 0, 1);
    d.AddClampPoint(0, 10, 2);
    d.m_Orientations[2] = true;
    d.m_InsertPoint = CDPoint(0, 0);
    d.m_bSinglePotential = false;
    d.m_Graphics.AddObject(FilledObject(GO_LINESEG));
    d.m_Graphics.SetFieldValue("N1", "Номер зажима");
    d.m_Graphics.GetTextFieldText("N1", 1, "1");
    d.m_Graphics.GetTextFieldText("N1", 2, "2");
    return d;
}

inline QByteArray Record(const CUGOE3Description& d)
{
    omemstream out;
    d.Save(out);
    return out.bytes();
}

inline QByteArray GraphicsBytes(const CObjectParser& graphics)
{
    omemstream out;
    graphics.Save(out);
    return out.bytes();
}
