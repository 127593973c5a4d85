#include "platform/core/vxerror.h"

CVXError::CVXError(int nCode, QString sMessage, std::source_location where)
    : m_nCode(nCode), m_sMessage(std::move(sMessage)), m_where(where),
      m_utf8(m_sMessage.toUtf8())
{
}

QString CVXError::Where() const
{
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(m_where.file_name())).arg(m_where.line());
}
