#include "main/placement/collectors/notyet.h"

#include "platform/core/vxerror.h"

void ThrowNotYet(const char* pszOperation)
{
    throw CVXError(1, QStringLiteral("Операция %1 пока недоступна: символы этого вида ещё не "
                                     "передают свои точки.")
                          .arg(QLatin1String(pszOperation)));
}
