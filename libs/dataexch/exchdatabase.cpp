#include "libs/dataexch/exchdatabase.h"

namespace VX_DataExch {

CExchDataBase::~CExchDataBase() = default;

QDateTime CExchDataBase::Now()
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

} // namespace VX_DataExch
