#include "main/items/container/commonnonappitem.h"

#include "main/compdb/ugodbsave.h"
#include "main/items/container/commonitemcontainer.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "platform/core/vxerror.h"

QUuid RecordGUID(std::int32_t nRecord)
{
    try {
        return CUGODBSave::Instance().GetGUIDByID(QStringLiteral("RECORDS"), nRecord, 1);
    } catch (const CVXError&) {
        return {};
    }
}

std::uint32_t TerminalID(const CTerminal& terminal)
{
    return terminal.GetID();
}

std::uint32_t NewItemID(CProject& project, std::uint32_t nKind)
{
    return project.GetNewID(int(nKind));
}
