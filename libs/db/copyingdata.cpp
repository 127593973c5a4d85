#include "libs/db/copyingdatabasemng.h"
#include "libs/db/databasemng.h"
#include "libs/db/dbmessage.h"
#include "libs/db/transaction.h"
#include "platform/core/vxerror.h"

#include <QStringList>

#include <iterator>
#include <optional>

namespace VX_DB {

namespace {

struct SDataTable
{
    const char* szName;
    const char* szSql;
    bool bStep; // a progress step follows
};

const SDataTable kTables[] = {
    {"UGO", "SELECT ID,UGO,IMAGE,SGLB_ID,NAME,NUMBER_,DESCRIPTION,ICON,TYPE_ FROM UGO", false},
    {"SGLB", "SELECT ID,PARENT_ID,NAME,NUMBER_ FROM SGLB ORDER BY ID", true},
    {"HIERARCHY", "SELECT ID,PARENT_ID,NAME,NUMBER_,COLOR_IND FROM HIERARCHY ORDER BY ID", false},
    {"TABLES",
     "SELECT ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,COLOR_IND FROM TABLES ORDER BY "
     "ID",
     true},
    {"SUPPLIER", "SELECT ID,NAME FROM SUPPLIER ORDER BY ID", false},
    {"RECORDS",
     "SELECT "
     "ID,TABLE_ID,NUMBER_,GROUP_,NAME,GOST,DOCUMENT_NAME,DOCUMENT_FORM,OKP,SUPPLIER_ID,KIND,MASS,"
     "AVAILABLE,PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND,OTHER_FIELD_"
     "INT,OTHER_FIELD_NAME,TEXT_HELP,GRAPH_HELP FROM RECORDS",
     true},
    {"LINKS", "SELECT ID,RECORD_FROM_ID,TO_ID,WHERE_TO,QUANTITY FROM LINKS", false},
    {"APPARATUS", "SELECT ID,RECORD_ID FROM APPARATUS", true},
    {"PARTS", "SELECT ID,APPARATUS_ID,NAME,TYPE_,COMMENT_ FROM PARTS", false},
    {"PARTS_REFERENCES", "SELECT ID,IMAGE_ID,PART_ID,TEXTFIELD_BCO FROM PARTS_REFERENCES", true},
    {"IMAGES", "SELECT ID,APPARATUS_ID,UGO_REFERENCE,TYPE_ FROM IMAGES", false},
    {"CLAMPS",
     "SELECT "
     "ID,PART_ID,NUMBER_,WIRE_NUMBER,MAX_SECTION_VALUE,MAX_CONNECTION_NUMBER,WIRING,DIAMETER,LUG "
     "FROM CLAMPS ORDER BY ID",
     true},
    {"CLAMPS_REFERENCES", "SELECT ID,IMAGE_ID,CLAMP_ID,UGOCLAMP_ID FROM CLAMPS_REFERENCES", false},
    {"SETTINGS", "SELECT ID,SORT_UGO,VERSION,VARIANT FROM SETTINGS ORDER BY ID", true},
    {"CABLES", "SELECT ID,RECORD_ID,DIAMETER FROM CABLES", false},
    {"CABLECONTENT", "SELECT ID,CABLE_ID,PARENT_ID,SCREENORTWIST,NAME FROM CABLECONTENT", true},
    {"COLORS", "SELECT ID,NAME FROM COLORS ORDER BY ID", false},
    {"MATERIALS", "SELECT ID,NAME FROM MATERIALS ORDER BY ID", true},
    {"WIRES",
     "SELECT ID,CONTENT_ID,COLOR_ID,SECTION_,EXTERNAL_DIAMETER,MATERIAL_ID,COAX FROM WIRES ORDER "
     "BY ID",
     false},
    {"LUGS", "SELECT ID,RECORD_ID,TYPE_,DIAMETER,SECTION_ FROM LUGS", true},
    {"FASTENERS", "SELECT ID,RECORD_ID,DIAMETER_MIN,DIAMETER_MAX FROM FASTENERS", false},
    {"FASTENER_IMAGES", "SELECT ID,FASTENER_ID,UGO_REFERENCE FROM FASTENER_IMAGES ORDER BY ID",
     true},
    {"SHEATHES",
     "SELECT ID,RECORD_ID,INTERNAL_X,INTERNAL_Y,INTERNAL_DIAMETER, "
     "EXTERNAL_X,EXTERNAL_Y,EXTERNAL_DIAMETER FROM SHEATHES",
     false},
    {"METALS", "SELECT ID,NAME FROM METALS ORDER BY ID", true},
    {"METALSCOLUMNS",
     "SELECT ID,TABLE_ID,METAL_NAME_ID,ININFO,ISEQUAL,FROMLIST FROM METALSCOLUMNS ORDER BY ID",
     false},
    {"METALVALUES", "SELECT ID,COLUMN_ID,RECORD_ID,VALUE_ FROM METALVALUES ORDER BY ID", true},
    {"TECHCOLUM_NAMES", "SELECT ID,NAME FROM TECHCOLUM_NAMES ORDER BY ID", false},
    {"TECHCOLUMS",
     "SELECT ID,TABLE_ID,COLUMN_NAME_ID,ININFO,ISEQUAL,FROMLIST FROM TECHCOLUMS ORDER BY ID", true},
    {"TECHVALUES", "SELECT ID,COLUMN_ID,RECORD_ID,VALUE_ FROM TECHVALUES ORDER BY ID", false},
    {"OTHER_PRODUCES", "SELECT ID,RECORD_ID,UGO_REFERENCE FROM OTHER_PRODUCES", true},
    {"TEXTHELP", "SELECT ID,RECORD_ID,NAME,PDF_FILE FROM TEXTHELP ORDER BY ID", false},
    {"TEXTHELP_TB", "SELECT ID,TABLE_ID,NAME,PDF_FILE FROM TEXTHELP_TB ORDER BY ID", true},
    {"SPRCLAMPDIAMETER", "SELECT ID,DIAMETER FROM SPRCLAMPDIAMETER ORDER BY ID", false},
    {"SPRLUGDIAMETER", "SELECT ID,DIAMETER FROM SPRLUGDIAMETER ORDER BY ID", true},
    {"SPRRECDOCFORM", "SELECT ID,DOCUMENT_FORM,CLASS FROM SPRRECDOCFORM ORDER BY ID", false},
    {"SPRRECDOCNAME", "SELECT ID,DOCUMENT_NAME,CLASS FROM SPRRECDOCNAME ORDER BY ID", true},
    {"SPRRECGOST", "SELECT ID,GOST,CLASS FROM SPRRECGOST ORDER BY ID", false},
    {"SPRRECGROUP", "SELECT ID,GROUP_,CLASS FROM SPRRECGROUP ORDER BY ID", true},
    {"SPRRECNAME", "SELECT ID,NAME,CLASS FROM SPRRECNAME ORDER BY ID", false},
    {"SPRSHEATHEINTDIAMETER", "SELECT ID,INTERNAL_DIAMETER FROM SPRSHEATHEINTDIAMETER ORDER BY ID",
     true},
    {"SPRTECHVALUES", "SELECT ID,COLUMN_NAME_ID,TECHVALUE FROM SPRTECHVALUES ORDER BY ID", false},
    {"SPRWIRESECTION", "SELECT ID,SECTION_ FROM SPRWIRESECTION ORDER BY ID", true},
    {"SPRCHARCODE", "SELECT ID,CODE,DESCRIPTION FROM SPRCHARCODE ORDER BY ID", true},
    {"REPORT_CATALOG", "SELECT ID,PARENT_ID,NAME,NUMBER_ FROM REPORT_CATALOG", true},
    {"REPORT_FORMS", "SELECT ID,NAME,XML_FILE,PREVIEW,CATALOG_ID,NUMBER_ FROM REPORT_FORMS", true},
    {"MODEL_REFERENCE", "SELECT ID,RECORD_ID,TYPE_,REFERENCE_ FROM MODEL_REFERENCE", true},
    {"COMPRISES", "SELECT ID,RECORD_ID,POS,GROUP_,NAME_,GOST_,QUANTITY,NOTES FROM COMPRISES", true},
};

struct SPlcTable
{
    const char* szTable;
    const char* szColumns;
};

const SPlcTable kPlcTables[] = {
    {"KPOS_ZEV", "ID,KPOS,CODETYPEMODULE,KTADEFID,NAMEDEF,GOSPIDDEF,GONAMEDEF,NUMBEROUTSIDECONTACT,"
                 "COMMENTS"},
    {"FUNCTIONALITY_ZEV", "ID,NAME"},
    {"LPApparatus_ZEV", "ID,TYPE_,ISLOGICAL,MODEL_ID,KTM_KTA,FULLNAME,VOLTAGE,ADDRBEGIN,ADDREND,"
                        "MASK,DIMENSION,PZONE,GROUP_,GOST,COMMENTS"},
    {"COMMENTS_ZEV", "ID,COMMENTS"},
    {"KPOSToGo_ZEV", "ID,KPOS_ID,GO_ID,MODEL_ID,TYPE_,ADDADDR,KOD_GO"},
    {"KOMPL_ZEV", "ID,RECORD_ID,TYPEMDL,SELECTED,QUANTITY"},
    {"SPVVSTRINGS_ZEV", "ID,APP_ID,TYPE_,ISO"},
};

} // namespace

int CCopyingDatabaseMng::Run()
{
    if (!m_pTarget)
        return 0;
    switch (m_pTarget->GetType()) {
    case DB_SQLSERVER:
        if (!CreateMSSQLTables())
            return 0;
        OnProgress();
        if (!CopyData() || !CreateMSSQL_FOREIGNKEY())
            return 0;
        OnProgress();
        if (!CreateMSSQL_Index())
            return 0;
        OnProgress();
        return 1;
    case DB_INTERBASE:
        if (!CreateIBTables())
            return 0;
        OnProgress();
        if (!CopyData() || !CreateIB_FOREIGNKEY())
            return 0;
        OnProgress();
        if (!CreateIB_Index())
            return 0;
        OnProgress();
        return 1;
    case DB_ACCESS: {
        if (!CreateMSAccessTables())
            return 0;
        OnProgress();
        if (!CopyData())
            return 0;
        const bool bDone = CreateMSAccess_FOREIGNKEY() && CreateMSAccess_Index();
        OnProgress();
        return bDone ? 1 : 0;
    }
    case DB_ORACLE:
        if (!CreateOracleTables())
            return 0;
        OnProgress();
        if (!CopyData() || !CreateOracle_FOREIGNKEY())
            return 0;
        OnProgress();
        if (!CreateOracle_Index())
            return 0;
        OnProgress();
        return 1;
    case DB_UNKNOWN:
        break;
    }
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Копирование для данного типа БД пока не реализовано."),
        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    return 0;
}

int CCopyingDatabaseMng::CopyData()
{
    // In the order of kTables.
    static constexpr int (CCopyingDatabaseMng::*kMembers[])() = {
        &CCopyingDatabaseMng::CopyDataUGO,
        &CCopyingDatabaseMng::CopyDataSGLB,
        &CCopyingDatabaseMng::CopyDataHierarchy,
        &CCopyingDatabaseMng::CopyDataTables,
        &CCopyingDatabaseMng::CopyDataSupplier,
        &CCopyingDatabaseMng::CopyDataRecords,
        &CCopyingDatabaseMng::CopyDataLinks,
        &CCopyingDatabaseMng::CopyDataApparatus,
        &CCopyingDatabaseMng::CopyDataParts,
        &CCopyingDatabaseMng::CopyDataParts_References,
        &CCopyingDatabaseMng::CopyDataImages,
        &CCopyingDatabaseMng::CopyDataClamps,
        &CCopyingDatabaseMng::CopyDataClamps_References,
        &CCopyingDatabaseMng::CopyDataSettings,
        &CCopyingDatabaseMng::CopyDataCables,
        &CCopyingDatabaseMng::CopyDataCableContent,
        &CCopyingDatabaseMng::CopyDataColors,
        &CCopyingDatabaseMng::CopyDataMaterials,
        &CCopyingDatabaseMng::CopyDataWires,
        &CCopyingDatabaseMng::CopyDataLugs,
        &CCopyingDatabaseMng::CopyDataFasteners,
        &CCopyingDatabaseMng::CopyDataFastener_Images,
        &CCopyingDatabaseMng::CopyDataSheathes,
        &CCopyingDatabaseMng::CopyDataMetals,
        &CCopyingDatabaseMng::CopyDataMetalsColumns,
        &CCopyingDatabaseMng::CopyDataMetalValues,
        &CCopyingDatabaseMng::CopyDataTechColum_Names,
        &CCopyingDatabaseMng::CopyDataTechColums,
        &CCopyingDatabaseMng::CopyDataTechValues,
        &CCopyingDatabaseMng::CopyDataOther_Produces,
        &CCopyingDatabaseMng::CopyDataTextHelp,
        &CCopyingDatabaseMng::CopyDataTextHelpTB,
        &CCopyingDatabaseMng::CopyDataSprClampDiameter,
        &CCopyingDatabaseMng::CopyDataSprLugDiameter,
        &CCopyingDatabaseMng::CopyDataSprRecDocForm,
        &CCopyingDatabaseMng::CopyDataSprRecDocName,
        &CCopyingDatabaseMng::CopyDataSprRecGOST,
        &CCopyingDatabaseMng::CopyDataSprRecGroup,
        &CCopyingDatabaseMng::CopyDataSprRecName,
        &CCopyingDatabaseMng::CopyDataSprSheatheIntDiameter,
        &CCopyingDatabaseMng::CopyDataSprTechValues,
        &CCopyingDatabaseMng::CopyDataSprWireSection,
        &CCopyingDatabaseMng::CopyDataSprCharCode,
        &CCopyingDatabaseMng::CopyDataReportCatalog,
        &CCopyingDatabaseMng::CopyDataReportForms,
        &CCopyingDatabaseMng::CopyDataModelReference,
        &CCopyingDatabaseMng::CopyDataComprises,
    };
    static_assert(std::size(kMembers) == std::size(kTables));
    for (size_t i = 0; i < std::size(kTables); ++i) {
        if (!(this->*kMembers[i])())
            return 0;
        if (kTables[i].bStep)
            OnProgress();
    }
    // The PLC section's name is fixed; a target without that row is left as it is.
    ExecuteSQL(QStringLiteral("UPDATE HIERARCHY SET NAME = 'ПЛК' WHERE ID=1 AND PARENT_ID=1"),
               QStringLiteral("Ошибка обновления таблицы HIERARCHY для ПЛК"));
    return CopyTableData() && CopyModelsTable() && CopyAppPicsTable() ? 1 : 0;
}

int CCopyingDatabaseMng::CopyListed(int nTable)
{
    const SDataTable& table = kTables[nTable];
    return CopyTable(QString::fromLatin1(table.szSql), QString::fromLatin1(table.szName));
}

int CCopyingDatabaseMng::CopyTableData()
{
    for (const SPlcTable& table : kPlcTables) {
        const QString sTable = QString::fromLatin1(table.szTable);
        if (!CopyTable(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID")
                           .arg(QString::fromLatin1(table.szColumns), sTable),
                       sTable))
            return 0;
    }
    return 1;
}

int CCopyingDatabaseMng::CopyModelsTable()
{
    return CopyTable(QStringLiteral("SELECT * FROM MODELS_ZEV"), QStringLiteral("MODELS_ZEV"));
}

int CCopyingDatabaseMng::CopyAppPicsTable()
{
    return CopyTable(QStringLiteral("SELECT * FROM GOELEMENTS_ZEV"),
                     QStringLiteral("GOELEMENTS_ZEV"));
}

int CCopyingDatabaseMng::CopyTable(const QString& sSql, const QString& sName)
{
    if (!m_pSource || !m_pTarget)
        return 0;
    std::optional<CTransaction> transaction;
    try {
        const auto pSource = m_pSource->OpenRecordset(sSql);
        // The statement on the empty target names the target's columns in its own order.
        const auto pTarget = m_pTarget->OpenRecordset(sSql);
        if (!pSource || !pTarget)
            throw CVXError(-1, QStringLiteral("Нет подключения к базе данных."));
        const int nFields = pSource->GetFieldCount();
        if (pTarget->GetFieldCount() < nFields)
            throw CVXError(-1, QStringLiteral("Число полей источника больше числа полей цели."));
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < nFields; ++i) {
            columns << pTarget->GetFieldName(i);
            marks << QStringLiteral("?");
        }
        const QString sTable = sSql.section(QStringLiteral(" FROM "), 1).section(u' ', 0, 0);
        const QString sInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(sTable, columns.join(u','), marks.join(u','));
        transaction.emplace(*m_pTarget);
        QVariantList values;
        for (pSource->MoveFirst(); !pSource->IsEOF(); pSource->MoveNext()) {
            values.clear();
            for (int i = 0; i < nFields; ++i)
                values << pSource->GetValue(i);
            m_pTarget->ExecuteSQL(sInsert, values);
        }
        transaction->Commit();
        return 1;
    } catch (const CVXError& error) {
        // The rows before the failing one stay, as they would without a transaction.
        try {
            if (transaction)
                transaction->Commit();
        } catch (const CVXError&) {
            // The failure below is the one to report.
        }
        OnProgress(-1,
                   QStringLiteral("Ошибка копирования таблицы ") + sName + u'\n' + error.Message());
        return 0;
    }
}

void CCopyingDatabaseMng::OnProgress()
{
    ++m_nStep;
    if (m_pfnProgress)
        m_pfnProgress(m_nStep, QString());
}

void CCopyingDatabaseMng::OnProgress(int nStep, const QString& sMessage)
{
    if (m_pfnProgress)
        m_pfnProgress(nStep, sMessage);
}

int CCopyingDatabaseMng::CopyDataUGO()
{
    return CopyListed(0);
}
int CCopyingDatabaseMng::CopyDataSGLB()
{
    return CopyListed(1);
}
int CCopyingDatabaseMng::CopyDataHierarchy()
{
    return CopyListed(2);
}
int CCopyingDatabaseMng::CopyDataTables()
{
    return CopyListed(3);
}
int CCopyingDatabaseMng::CopyDataSupplier()
{
    return CopyListed(4);
}
int CCopyingDatabaseMng::CopyDataRecords()
{
    return CopyListed(5);
}
int CCopyingDatabaseMng::CopyDataLinks()
{
    return CopyListed(6);
}
int CCopyingDatabaseMng::CopyDataApparatus()
{
    return CopyListed(7);
}
int CCopyingDatabaseMng::CopyDataParts()
{
    return CopyListed(8);
}
int CCopyingDatabaseMng::CopyDataParts_References()
{
    return CopyListed(9);
}
int CCopyingDatabaseMng::CopyDataImages()
{
    return CopyListed(10);
}
int CCopyingDatabaseMng::CopyDataClamps()
{
    return CopyListed(11);
}
int CCopyingDatabaseMng::CopyDataClamps_References()
{
    return CopyListed(12);
}
int CCopyingDatabaseMng::CopyDataSettings()
{
    return CopyListed(13);
}
int CCopyingDatabaseMng::CopyDataCables()
{
    return CopyListed(14);
}
int CCopyingDatabaseMng::CopyDataCableContent()
{
    return CopyListed(15);
}
int CCopyingDatabaseMng::CopyDataColors()
{
    return CopyListed(16);
}
int CCopyingDatabaseMng::CopyDataMaterials()
{
    return CopyListed(17);
}
int CCopyingDatabaseMng::CopyDataWires()
{
    return CopyListed(18);
}
int CCopyingDatabaseMng::CopyDataLugs()
{
    return CopyListed(19);
}
int CCopyingDatabaseMng::CopyDataFasteners()
{
    return CopyListed(20);
}
int CCopyingDatabaseMng::CopyDataFastener_Images()
{
    return CopyListed(21);
}
int CCopyingDatabaseMng::CopyDataSheathes()
{
    return CopyListed(22);
}
int CCopyingDatabaseMng::CopyDataMetals()
{
    return CopyListed(23);
}
int CCopyingDatabaseMng::CopyDataMetalsColumns()
{
    return CopyListed(24);
}
int CCopyingDatabaseMng::CopyDataMetalValues()
{
    return CopyListed(25);
}
int CCopyingDatabaseMng::CopyDataTechColum_Names()
{
    return CopyListed(26);
}
int CCopyingDatabaseMng::CopyDataTechColums()
{
    return CopyListed(27);
}
int CCopyingDatabaseMng::CopyDataTechValues()
{
    return CopyListed(28);
}
int CCopyingDatabaseMng::CopyDataOther_Produces()
{
    return CopyListed(29);
}
int CCopyingDatabaseMng::CopyDataTextHelp()
{
    return CopyListed(30);
}
int CCopyingDatabaseMng::CopyDataTextHelpTB()
{
    return CopyListed(31);
}
int CCopyingDatabaseMng::CopyDataSprClampDiameter()
{
    return CopyListed(32);
}
int CCopyingDatabaseMng::CopyDataSprLugDiameter()
{
    return CopyListed(33);
}
int CCopyingDatabaseMng::CopyDataSprRecDocForm()
{
    return CopyListed(34);
}
int CCopyingDatabaseMng::CopyDataSprRecDocName()
{
    return CopyListed(35);
}
int CCopyingDatabaseMng::CopyDataSprRecGOST()
{
    return CopyListed(36);
}
int CCopyingDatabaseMng::CopyDataSprRecGroup()
{
    return CopyListed(37);
}
int CCopyingDatabaseMng::CopyDataSprRecName()
{
    return CopyListed(38);
}
int CCopyingDatabaseMng::CopyDataSprSheatheIntDiameter()
{
    return CopyListed(39);
}
int CCopyingDatabaseMng::CopyDataSprTechValues()
{
    return CopyListed(40);
}
int CCopyingDatabaseMng::CopyDataSprWireSection()
{
    return CopyListed(41);
}
int CCopyingDatabaseMng::CopyDataSprCharCode()
{
    return CopyListed(42);
}
int CCopyingDatabaseMng::CopyDataReportCatalog()
{
    return CopyListed(43);
}
int CCopyingDatabaseMng::CopyDataReportForms()
{
    return CopyListed(44);
}
int CCopyingDatabaseMng::CopyDataModelReference()
{
    return CopyListed(45);
}
int CCopyingDatabaseMng::CopyDataComprises()
{
    return CopyListed(46);
}

} // namespace VX_DB
