#include "libs/geditor/connection.h"

#include "libs/geditor/apparatus.h"

namespace VX_GEditor {

namespace {

void Reattach(CGApparatus*& stored, QString& storedClamp, int& storedNumber, CGApparatus* apparatus,
              int number, const QString& clamp)
{
    if (!stored || !apparatus || stored->GetID() != apparatus->GetID()) {
        stored = apparatus;
    }
    if (storedClamp != clamp) {
        storedClamp = clamp;
    }
    if (storedNumber != number) {
        storedNumber = number;
    }
}

} // namespace

CGConnection::CGConnection(CGApparatus* from, int numberFrom, const QString& clampFrom,
                           CGApparatus* to, int numberTo, const QString& clampTo)
    : m_pApparatusFrom(from), m_strClampFrom(clampFrom), m_nClampFrom(numberFrom),
      m_pApparatusTo(to), m_strClampTo(clampTo), m_nClampTo(numberTo)
{
}

void CGConnection::GetConnectFrom(QString& apparatus, int& number, QString& clamp) const
{
    apparatus = m_pApparatusFrom ? m_pApparatusFrom->GetName() : QString();
    number = m_nClampFrom;
    clamp = m_strClampFrom;
}

void CGConnection::GetConnectTo(QString& apparatus, int& number, QString& clamp) const
{
    apparatus = m_pApparatusTo ? m_pApparatusTo->GetName() : QString();
    number = m_nClampTo;
    clamp = m_strClampTo;
}

void CGConnection::SetConnectFrom(CGApparatus* apparatus, int number, const QString& clamp)
{
    m_pApparatusFrom = apparatus;
    m_nClampFrom = number;
    m_strClampFrom = clamp;
}

void CGConnection::SetConnectTo(CGApparatus* apparatus, int number, const QString& clamp)
{
    m_pApparatusTo = apparatus;
    m_nClampTo = number;
    m_strClampTo = clamp;
}

void CGConnection::CreateConnection(unsigned long end, CGApparatus* apparatus, int number,
                                    const QString& clamp)
{
    if (end == HT_START) {
        Reattach(m_pApparatusFrom, m_strClampFrom, m_nClampFrom, apparatus, number, clamp);
    } else if (end == HT_END) {
        Reattach(m_pApparatusTo, m_strClampTo, m_nClampTo, apparatus, number, clamp);
    }
}

} // namespace VX_GEditor
