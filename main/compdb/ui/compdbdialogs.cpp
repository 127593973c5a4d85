#include "main/compdb/ui/compdbdialogs.h"

#include "main/compdb/ugodbsave.h"
#include "main/compdb/ui/getdbpassword.h"

void InstallCompDbDialogs()
{
    CUGODBSave::SetLoginDialog(&CGet_DBPassWord::Run);
}
