#include "libs/base/vg2error.h"

unsigned int vg2Error::s_nCode = 0;
QString vg2Error::s_sParam1;
QString vg2Error::s_sParam2;
QString vg2Error::s_sParam3;
QString vg2Error::s_sParam4;
int vg2Error::s_iParam1 = 0;
int vg2Error::s_iParam2 = 0;
int vg2Error::s_iParam3 = 0;
int vg2Error::s_iParam4 = 0;

void vg2Error::SetError(unsigned int nCode, const QString& sName)
{
    s_nCode = nCode;
    if (nCode >= FileOpen && nCode <= Project && !sName.isNull())
        s_sParam1 = sName;
}

unsigned int vg2Error::GetErrorCode()
{
    return s_nCode;
}

QString vg2Error::GetErrorMsg()
{
    switch (s_nCode) {
    case FileOpen:
        return QStringLiteral("Произошла ошибка при открытии файла %1").arg(s_sParam1);
    case FileAccess:
        return QStringLiteral("Произошла ошибка при работе с файлом %1").arg(s_sParam1);
    case Project:
        return QStringLiteral("Произошла ошибка при работе с проектом %1").arg(s_sParam1);
    case Cancelled:
        return QStringLiteral("Операция была прервана пользователем");
    default:
        return QString();
    }
}
