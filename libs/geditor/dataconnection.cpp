#include "libs/geditor/dataconnection.h"

namespace VX_GEditor {

void CGDataConnection::operator=(const CGDataConnection& other)
{
    m_strApparatusFrom = other.m_strApparatusFrom;
    m_strClampFrom = other.m_strClampFrom;
    m_nNumberClampFrom = other.m_nNumberClampFrom;
    m_strApparatusTo = other.m_strApparatusTo;
    m_strClampTo = other.m_strClampTo;
    m_nNumberClampTo = other.m_nNumberClampTo;
    m_nRC_ID = other.m_nRC_ID;
    m_nCableID = other.m_nCableID;
    m_nWireID = other.m_nWireID;
    m_nVisible = other.m_nVisible;
    m_bReadOnly = other.m_bReadOnly;
}

bool CGDataConnection::operator==(const CGDataConnection& other) const
{
    return m_strApparatusFrom == other.m_strApparatusFrom &&
           m_strClampFrom == other.m_strClampFrom && m_strApparatusTo == other.m_strApparatusTo &&
           m_strClampTo == other.m_strClampTo && m_nNumberClampFrom == other.m_nNumberClampFrom &&
           m_nNumberClampTo == other.m_nNumberClampTo;
}

} // namespace VX_GEditor
