#pragma once

// Copies a component database into an empty one of any database system: creates the structure
// in the target's dialect, copies the rows of every table, then adds the keys and indexes.
// Progress and failures go to the callback.

#include "VX_DB_export.h"

#include <QString>
#include <QStringList>

namespace VX_DB {

class CDatabaseMng;

class VX_DB_EXPORT CCopyingDatabaseMng
{
public:
    // A step number of 1 or more with an empty text, or -1 with a failure message.
    using ProgressFn = void (*)(int nStep, const QString& sMessage);

    // The managers are borrowed and stay open; the callback may be null.
    CCopyingDatabaseMng(CDatabaseMng* pSource, CDatabaseMng* pTarget, ProgressFn pfnProgress);
    CCopyingDatabaseMng(const CCopyingDatabaseMng&) = default;
    CCopyingDatabaseMng& operator=(const CCopyingDatabaseMng&) = default;
    virtual ~CCopyingDatabaseMng() = default;

    // The whole copy; 1 when every stage succeeded, 0 otherwise.
    int Run();

protected:
    // The rows of all tables in their fixed order; 0 at the first failure.
    int CopyData();
    // Copies the rows that the statement selects, matching the columns by position, in one
    // transaction per table; the rows written before a failure stay. The name is for the message.
    int CopyTable(const QString& sSql, const QString& sName);
    int CopyTableData();
    int CopyModelsTable();
    int CopyAppPicsTable();
    int CopyDataUGO();
    int CopyDataSGLB();
    int CopyDataHierarchy();
    int CopyDataTables();
    int CopyDataSupplier();
    int CopyDataRecords();
    int CopyDataLinks();
    int CopyDataApparatus();
    int CopyDataParts();
    int CopyDataParts_References();
    int CopyDataImages();
    int CopyDataClamps();
    int CopyDataClamps_References();
    int CopyDataSettings();
    int CopyDataCables();
    int CopyDataCableContent();
    int CopyDataColors();
    int CopyDataMaterials();
    int CopyDataWires();
    int CopyDataLugs();
    int CopyDataFasteners();
    int CopyDataFastener_Images();
    int CopyDataSheathes();
    int CopyDataMetals();
    int CopyDataMetalsColumns();
    int CopyDataMetalValues();
    int CopyDataTechColum_Names();
    int CopyDataTechColums();
    int CopyDataTechValues();
    int CopyDataOther_Produces();
    int CopyDataTextHelp();
    int CopyDataTextHelpTB();
    int CopyDataSprClampDiameter();
    int CopyDataSprLugDiameter();
    int CopyDataSprRecDocForm();
    int CopyDataSprRecDocName();
    int CopyDataSprRecGOST();
    int CopyDataSprRecGroup();
    int CopyDataSprRecName();
    int CopyDataSprSheatheIntDiameter();
    int CopyDataSprTechValues();
    int CopyDataSprWireSection();
    int CopyDataSprCharCode();
    int CopyDataReportCatalog();
    int CopyDataReportForms();
    int CopyDataModelReference();
    int CopyDataComprises();
    // One more stage done.
    void OnProgress();
    void OnProgress(int nStep, const QString& sMessage);

    // Each returns nonzero on success, 0 at the first failing statement; what was created before
    // stays in the target.
    int CreateMSSQLTables();
    int CreateIBTables();
    int CreateMSAccessTables();
    int CreateOracleTables();
    int CreateMSSQL_FOREIGNKEY();
    int CreateIB_FOREIGNKEY();
    int CreateMSAccess_FOREIGNKEY();
    int CreateOracle_FOREIGNKEY();
    int CreateMSSQL_Index();
    int CreateIB_Index();
    int CreateMSAccess_Index();
    int CreateOracle_Index();

    // Run one statement on the target; a failure goes to the callback as
    // "Ошибка создания таблицы <name>\n<description>" or "<error text>\n<description>".
    int CreateTable(const QString& sSql, const QString& sName);
    int ExecuteSQL(const QString& sSql, const QString& sError);

    CDatabaseMng* m_pSource;
    CDatabaseMng* m_pTarget;
    ProgressFn m_pfnProgress;
    int m_nStep = 0;

private:
    int CopyListed(int nTable);
    int RunStatement(const QString& sSql, const QString& sMessage, bool bReport);
    void Report(const QString& sMessage, const QString& sDescription) const;
    // Runs lines one by one, skipping empty ones, until the first failure.
    int RunLines(const QStringList& lines, const QString& sError);
    // SQLite adds no key to an existing table: the table is rebuilt with its keys and its rows
    // are checked against them.
    int AddFileKeys(const QString& sTable, const QString& sError);
};

} // namespace VX_DB
