#pragma once

// Test access to the structure-creation members of the copier, with a recording callback.

#include "libs/db/copyingdatabasemng.h"

#include <QString>

#include <utility>
#include <vector>

class CSchemaCreator : public VX_DB::CCopyingDatabaseMng
{
public:
    explicit CSchemaCreator(VX_DB::CDatabaseMng* pTarget, bool bCallback = true)
        : CCopyingDatabaseMng(nullptr, pTarget, bCallback ? &CSchemaCreator::Record : nullptr)
    {
        Messages().clear();
    }

    using CCopyingDatabaseMng::CreateIB_FOREIGNKEY;
    using CCopyingDatabaseMng::CreateIB_Index;
    using CCopyingDatabaseMng::CreateIBTables;
    using CCopyingDatabaseMng::CreateMSAccess_FOREIGNKEY;
    using CCopyingDatabaseMng::CreateMSAccess_Index;
    using CCopyingDatabaseMng::CreateMSAccessTables;
    using CCopyingDatabaseMng::CreateMSSQL_FOREIGNKEY;
    using CCopyingDatabaseMng::CreateMSSQL_Index;
    using CCopyingDatabaseMng::CreateMSSQLTables;
    using CCopyingDatabaseMng::CreateOracle_FOREIGNKEY;
    using CCopyingDatabaseMng::CreateOracle_Index;
    using CCopyingDatabaseMng::CreateOracleTables;

    static std::vector<std::pair<int, QString>>& Messages()
    {
        static std::vector<std::pair<int, QString>> s_messages;
        return s_messages;
    }

private:
    static void Record(int nStep, const QString& sMessage)
    {
        Messages().emplace_back(nStep, sMessage);
    }
};
