#include "libs/db/schemascript.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>

namespace VX_DB {

namespace {

using T = CSchema::EType;
using N = CSchema::ENull;

// Per-dialect values are indexed by DatabaseType: SQL Server, InterBase, file, Oracle.
struct SNullOverride
{
    const char* szTable;
    const char* szColumn;
    std::array<bool, 4> notNull;
};
const SNullOverride kNullOverrides[] = {
    {"Clamps", "WIRE_NUMBER", {false, true, false, false}},
    {"Images", "TYPE_", {true, false, false, true}},
    {"Parts", "APPARATUS_ID", {true, false, false, true}},
    {"Parts", "NAME", {false, false, false, true}},
    {"Parts", "TYPE_", {true, false, false, true}},
    {"Parts_References", "IMAGE_ID", {true, false, false, true}},
    {"Records", "LENGTH_", {false, true, true, false}},
    {"Records", "WIDTH", {false, true, true, false}},
    {"Records", "DIAMETER", {false, true, true, false}},
    {"Records", "HIGHT", {false, true, true, false}},
    {"Records", "RISE_MIN", {false, true, true, false}},
    {"Records", "RISE_MAX", {false, true, true, false}},
    {"SprCharCode", "CODE", {false, true, true, true}},
    {"SprRecDocForm", "DOCUMENT_FORM", {false, false, true, false}},
    {"TechValues", "VALUE_", {true, true, true, false}},
    {"UGO", "TYPE_", {true, false, false, true}},
};

struct SLengthOverride
{
    const char* szTable;
    const char* szColumn;
    std::array<int, 4> lengths;
};
const SLengthOverride kLengthOverrides[] = {
    {"KPOS_ZEV", "CODETYPEMODULE", {50, 255, 50, 255}},
    {"KPOS_ZEV", "NAMEDEF", {50, 255, 50, 50}},
    {"KPOS_ZEV", "GONAMEDEF", {50, 255, 50, 50}},
    {"FUNCTIONALITY_ZEV", "NAME", {50, 255, 255, 255}},
    {"COMMENTS_ZEV", "COMMENTS", {50, 255, 50, 255}},
    {"Models_ZEV", "NAME1", {50, 255, 50, 255}},
    {"Models_ZEV", "NAME2", {50, 255, 50, 255}},
    {"KPOSToGo_ZEV", "KOD_GO", {255, 255, 50, 255}},
    {"LPApparatus_ZEV", "KTM_KTA", {255, 255, 50, 255}},
};

// InterBase blob columns with a segment size; other blobs are plain.
struct SBlobSegment
{
    const char* szTable;
    const char* szColumn;
    int nSegment;
};
const SBlobSegment kBlobSegments[] = {
    {"UGO", "UGO", 1024},          {"UGO", "IMAGE", 1024},       {"UGO", "ICON", 80},
    {"Records", "GRAPH_HELP", 80}, {"TextHelp", "PDF_FILE", 80}, {"TextHelp_Tb", "PDF_FILE", 80},
};

// Texts of the catalogue are single-byte Windows-1251 on InterBase; the connection speaks UTF-8
// and the server converts, so a column holds as many Cyrillic letters as its length says.
const char* const kIbCharset = " CHARACTER SET WIN1251";

bool same(const char* a, const char* b)
{
    return QByteArrayView(a).compare(QByteArrayView(b), Qt::CaseInsensitive) == 0;
}

bool is(const CSchema::STable& table, const CSchema::SColumn& column, const char* szTable,
        const char* szColumn)
{
    return same(table.szName, szTable) && same(column.szName, szColumn);
}

int dialect(DatabaseType nType)
{
    return std::clamp(int(nType), 0, 3);
}

int lengthOf(const CSchema::STable& table, const CSchema::SColumn& column, DatabaseType nType)
{
    for (const SLengthOverride& o : kLengthOverrides)
        if (is(table, column, o.szTable, o.szColumn))
            return o.lengths[size_t(dialect(nType))];
    return column.nLength;
}

QString q(const char* sz)
{
    return QString::fromLatin1(sz);
}

QString columnName(const CSchema::SColumn& column, DatabaseType nType)
{
    if (nType == DB_SQLSERVER)
        return u'[' + q(column.szName) + u']';
    if (nType == DB_ACCESS && same(column.szName, "IMAGE"))
        return QStringLiteral("[IMAGE]");
    return q(column.szName);
}

bool declaresDefault(const CSchema::STable& table, const CSchema::SColumn& column,
                     DatabaseType nType)
{
    if (!column.szDefault || nType == DB_ACCESS)
        return false;
    return !(nType == DB_INTERBASE &&
             is(table, column, "SprSheatheIntDiameter", "INTERNAL_DIAMETER"));
}

QString columnDefinition(const CSchema::STable& table, const CSchema::SColumn& column,
                         DatabaseType nType)
{
    QString s = columnName(column, nType) + u' ' + CSchemaScript::ColumnType(table, column, nType);
    const bool bNotNull = CSchemaScript::IsNotNull(table, column, nType);
    const bool bDefault = declaresDefault(table, column, nType);
    if (nType == DB_SQLSERVER) {
        if ((column.nText & CSchema::TEXT_COLLATE) &&
            (column.eType == T::VarChar || column.eType == T::Text))
            s += QStringLiteral(" COLLATE Cyrillic_General_CI_AS");
        s += bNotNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
        if (bDefault)
            s += QStringLiteral(" DEFAULT (%1)").arg(q(column.szDefault));
        return s;
    }
    if (bDefault)
        s += QStringLiteral(" DEFAULT %1").arg(q(column.szDefault));
    if (bNotNull)
        s += QStringLiteral(" NOT NULL");
    return s;
}

QString referencesClause(const CSchema::SForeignKey& key, DatabaseType nType, bool bCascade)
{
    QString s = QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)");
    if (nType == DB_SQLSERVER)
        s = s.arg(u'[' + q(key.szColumn) + u']', CSchemaScript::TableName(key.szReferences, nType),
                  QStringLiteral("[ID]"));
    else
        s = s.arg(q(key.szColumn), CSchemaScript::TableName(key.szReferences, nType),
                  QStringLiteral("ID"));
    if (bCascade)
        s += QStringLiteral(" ON DELETE CASCADE");
    return s;
}

const char* keyName(const CSchema::SForeignKey& key, DatabaseType nType)
{
    switch (nType) {
    case DB_SQLSERVER:
        return key.szSqlServerName;
    case DB_ORACLE:
        return key.szOracleName;
    default:
        return key.szInterBaseName;
    }
}

bool keyCascades(const CSchema::SForeignKey& key, DatabaseType nType)
{
    switch (nType) {
    case DB_SQLSERVER:
        return key.bSqlServerCascade;
    case DB_ORACLE:
        return key.bOracleCascade;
    default:
        return key.bInterBaseCascade;
    }
}

// The fixed names that head the characteristic list.
const char* const kFixedCharacteristics[] = {
    "Группа",           "Наименование", "ГОСТ;ТУ", "Обозначение документа",
    "Формат документа", "Поставщик",    "Масса",   "ОКП"};

} // namespace

QString CSchemaScript::TableName(const CSchema::STable& table, DatabaseType nType)
{
    switch (nType) {
    case DB_SQLSERVER:
        return QStringLiteral("[dbo].[%1]").arg(q(table.szName));
    case DB_INTERBASE:
    case DB_ACCESS:
        return table.bPlc ? q(table.szName) : q(table.szName).toUpper();
    default:
        return q(table.szName);
    }
}

QString CSchemaScript::TableName(const char* szTable, DatabaseType nType)
{
    const CSchema::STable* pTable = CSchema::FindTable(szTable);
    return pTable ? TableName(*pTable, nType) : q(szTable);
}

QString CSchemaScript::ColumnType(const CSchema::STable& table, const CSchema::SColumn& column,
                                  DatabaseType nType)
{
    const int nLength = lengthOf(table, column, nType);
    switch (nType) {
    case DB_SQLSERVER:
        switch (column.eType) {
        case T::Char:
            return QStringLiteral("char(%1)").arg(nLength);
        case T::Int:
            return QStringLiteral("int");
        case T::SmallInt:
            return QStringLiteral("smallint");
        case T::Bit:
            return QStringLiteral("bit");
        case T::TinyInt:
            return QStringLiteral("tinyint");
        case T::Float:
            return QStringLiteral("float");
        case T::VarChar:
            return QStringLiteral("varchar(%1)").arg(nLength);
        case T::Text:
            return QStringLiteral("text");
        case T::Image:
            return QStringLiteral("image");
        }
        break;
    case DB_INTERBASE:
        switch (column.eType) {
        case T::Char:
            return QStringLiteral("CHAR(%1)").arg(nLength);
        case T::Int:
            return QStringLiteral("INTEGER");
        case T::SmallInt:
        case T::Bit:
        case T::TinyInt:
            return QStringLiteral("SMALLINT");
        case T::Float:
            return QStringLiteral("DOUBLE PRECISION");
        case T::VarChar:
            return QStringLiteral("VARCHAR(%1)").arg(nLength) +
                   ((column.nText & CSchema::TEXT_CHARSET) ? q(kIbCharset) : QString());
        case T::Text:
            return QStringLiteral("VARCHAR(1024)") + q(kIbCharset);
        case T::Image:
            for (const SBlobSegment& b : kBlobSegments)
                if (is(table, column, b.szTable, b.szColumn))
                    return QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE %1").arg(b.nSegment);
            return QStringLiteral("BLOB");
        }
        break;
    case DB_ACCESS: {
        // SQLite storage: INT rather than INTEGER, so that no key is ever generated.
        const bool bMemo = is(table, column, "Records", "NAME") ||
                           is(table, column, "Records", "TEXT_HELP") ||
                           is(table, column, "SprRecName", "NAME");
        switch (column.eType) {
        case T::Char:
            return nLength == 32 ? QStringLiteral("CHAR(32)")
                                 : QStringLiteral("VARCHAR(%1)").arg(nLength);
        case T::Int:
            return QStringLiteral("INT");
        case T::SmallInt:
        case T::Bit:
        case T::TinyInt:
            return QStringLiteral("SMALLINT");
        case T::Float:
            return QStringLiteral("DOUBLE");
        case T::VarChar:
            return bMemo ? QStringLiteral("TEXT") : QStringLiteral("VARCHAR(%1)").arg(nLength);
        case T::Text:
            return QStringLiteral("TEXT");
        case T::Image:
            return QStringLiteral("BLOB");
        }
        break;
    }
    default:
        switch (column.eType) {
        case T::Char:
            return nLength == 32 ? QStringLiteral("char(32)")
                                 : QStringLiteral("varchar2(%1)").arg(nLength);
        case T::Int:
            return QStringLiteral("NUMBER(10,0)");
        case T::SmallInt:
            return is(table, column, "Links", "WHERE_TO") ? QStringLiteral("NUMBER(1,0)")
                                                          : QStringLiteral("NUMBER(5,0)");
        case T::Bit:
        case T::TinyInt:
            return QStringLiteral("NUMBER(1,0)");
        case T::Float:
            return QStringLiteral("float");
        case T::VarChar:
            if (is(table, column, "Clamps", "NUMBER_") ||
                is(table, column, "Clamps", "WIRE_NUMBER"))
                return QStringLiteral("varchar(%1)").arg(nLength);
            return QStringLiteral("varchar2(%1)").arg(nLength);
        case T::Text:
            return QStringLiteral("varchar2(2000)");
        case T::Image:
            return QStringLiteral("BLOB");
        }
        break;
    }
    return {};
}

bool CSchemaScript::IsNotNull(const CSchema::STable& table, const CSchema::SColumn& column,
                              DatabaseType nType)
{
    if (column.eNull == N::PrimaryKey)
        return true;
    for (const SNullOverride& o : kNullOverrides)
        if (is(table, column, o.szTable, o.szColumn))
            return o.notNull[size_t(dialect(nType))];
    return column.eNull == N::NotNull;
}

QString CSchemaScript::CreateTable(const CSchema::STable& table, DatabaseType nType, bool bWithKeys,
                                   const QString& sAsName)
{
    std::vector<const CSchema::SColumn*> columns;
    for (const CSchema::SColumn& column : table.columns)
        columns.push_back(&column);
    if (nType == DB_ORACLE && same(table.szName, "SprRecDocForm"))
        std::swap(columns[1], columns[2]); // ID, CLASS, DOCUMENT_FORM

    QStringList parts;
    for (const CSchema::SColumn* pColumn : columns)
        parts << columnDefinition(table, *pColumn, nType);

    const QString sName = sAsName.isEmpty() ? TableName(table, nType) : sAsName;
    const QString sKeyName = QStringLiteral("PK_") + q(table.szName).toUpper();
    if (nType == DB_SQLSERVER) {
        const bool bClustered =
            !table.bPlc && std::distance(CSchema::Tables().data(), &table) < std::ptrdiff_t(43);
        parts << QStringLiteral("CONSTRAINT [%1] PRIMARY KEY %2([ID])")
                     .arg(sKeyName, bClustered ? QStringLiteral("CLUSTERED ") : QString());
    } else {
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (ID)").arg(sKeyName);
    }
    if (bWithKeys) {
        for (const CSchema::SForeignKey& key : CSchema::ForeignKeys())
            if (same(key.szTable, table.szName) && keyName(key, nType))
                parts << QStringLiteral("CONSTRAINT %1 ").arg(q(keyName(key, nType))) +
                             referencesClause(key, nType, keyCascades(key, nType));
    }
    QString sText =
        QStringLiteral("CREATE TABLE %1 (%2)").arg(sName, parts.join(QStringLiteral(", ")));
    if (nType == DB_ORACLE && (same(table.szName, "TextHelp") ||
                               same(table.szName, "TextHelp_Tb") || same(table.szName, "UGO")))
        sText += QStringLiteral(" STORAGE (INITIAL 20M NEXT 30M PCTINCREASE 50)");
    return sText;
}

std::vector<CSchemaScript::SStatement> CSchemaScript::TableStatements(DatabaseType nType, bool bPlc)
{
    std::vector<const CSchema::STable*> order;
    for (const CSchema::STable& table : CSchema::Tables())
        if (table.bPlc == bPlc)
            order.push_back(&table);
    if (nType == DB_INTERBASE || nType == DB_ACCESS) {
        // These scripts create a parent before its child.
        auto move = [&](const char* szTable, const char* szBefore) {
            auto itTable = std::find_if(order.begin(), order.end(),
                                        [&](auto* p) { return same(p->szName, szTable); });
            auto itBefore = std::find_if(order.begin(), order.end(),
                                         [&](auto* p) { return same(p->szName, szBefore); });
            if (itTable == order.end() || itBefore == order.end() || itTable < itBefore)
                return;
            const CSchema::STable* p = *itTable;
            order.erase(itTable);
            order.insert(std::find_if(order.begin(), order.end(),
                                      [&](auto* t) { return same(t->szName, szBefore); }),
                         p);
        };
        move("Fasteners", "Fastener_Images");
        move("Metals", "MetalValues");
        move("MetalsColumns", "MetalValues");
    }
    std::vector<SStatement> statements;
    for (const CSchema::STable* pTable : order)
        statements.push_back({TableName(*pTable, nType), CreateTable(*pTable, nType)});
    return statements;
}

QString CSchemaScript::SqlServerTablesBatch(bool bPlc)
{
    QStringList texts;
    for (const SStatement& statement : TableStatements(DB_SQLSERVER, bPlc))
        texts << statement.sText;
    return texts.join(QStringLiteral(";\n"));
}

QString CSchemaScript::SqlServerProcedure()
{
    return QStringLiteral(
        "CREATE PROCEDURE LoadHaractList  AS Select 'Группа' as NAME Union Select "
        "'Наименование' as NAME Union Select 'ГОСТ;ТУ' as NAME Union Select 'Обозначение "
        "документа' as NAME Union Select 'Формат документа' as NAME Union Select 'Поставщик' as "
        "NAME Union Select 'Масса' as NAME Union Select 'ОКП' as NAME Union Select Distinct "
        "N.NAME From Tables T, TechColums TC, TechColum_Names N Where T.Id = TC.TABLE_ID and "
        "TC.COLUMN_NAME_ID = N.Id and T.CLASS = 1 Union Select Distinct N.NAME From Tables T, "
        "MetalsColumns MC, Metals N Where T.Id = MC.TABLE_ID and MC.METAL_NAME_ID = N.Id and "
        "T.CLASS = 1");
}

QStringList CSchemaScript::SqlServerTriggers()
{
    return {QStringLiteral("CREATE TRIGGER [Clamps_Del_1] ON dbo.Clamps FOR DELETE AS Update "
                           "Clamps_references Set Clamp_Id = '00000000000000000000000000000000' "
                           "From Clamps_references C, Deleted D Where C.Clamp_Id = D.[Id] "),
            QStringLiteral("CREATE TRIGGER [MetalsColumns_Del_1] ON dbo.MetalsColumns FOR DELETE "
                           "AS Delete From MetalValues From MetalValues, Deleted Where "
                           "MetalValues.Column_Id = Deleted.Id "),
            QStringLiteral("CREATE TRIGGER [TechColumns_Del_1] ON dbo.TechColums FOR DELETE AS "
                           "Delete From TechValues From TechValues, Deleted Where "
                           "TechValues.Column_Id = Deleted.[Id] ")};
}

QStringList CSchemaScript::InterBaseProcedure()
{
    QString sBody;
    for (const char* szName : kFixedCharacteristics)
        sBody += QStringLiteral("NAME = '%1'; SUSPEND; ").arg(QString::fromUtf8(szName));
    const QString sCast = QStringLiteral("CAST(NAME AS VARCHAR(250)%1)").arg(q(kIbCharset));
    sBody += QStringLiteral("FOR SELECT %1 FROM METALS UNION SELECT DISTINCT %1 FROM "
                            "TECHCOLUM_NAMES INTO :NAME DO SUSPEND; ")
                 .arg(sCast);
    return {QStringLiteral("CREATE PROCEDURE \"LOADHARACTLIST\" RETURNS (\"NAME\" VARCHAR(250)) "
                           "AS BEGIN EXIT; END"),
            QStringLiteral("ALTER PROCEDURE \"LOADHARACTLIST\" RETURNS (\"NAME\" "
                           "VARCHAR(250)%1) AS BEGIN %2END")
                .arg(q(kIbCharset), sBody)};
}

QString CSchemaScript::InterBaseTrigger()
{
    return QStringLiteral("CREATE TRIGGER CLAMPS_DEL_1 FOR CLAMPS ACTIVE AFTER DELETE POSITION 0 "
                          "AS BEGIN UPDATE CLAMPS_REFERENCES SET CLAMP_ID = "
                          "'00000000000000000000000000000000' WHERE CLAMP_ID = OLD.ID; END");
}

QString CSchemaScript::OracleView()
{
    QStringList parts;
    for (const char* szName : kFixedCharacteristics)
        parts << QStringLiteral("SELECT '%1' AS NAME FROM DUAL").arg(QString::fromUtf8(szName));
    parts << QStringLiteral("SELECT DISTINCT N.NAME FROM Tables T, TechColums TC, TechColum_Names "
                            "N WHERE T.ID = TC.TABLE_ID AND TC.COLUMN_NAME_ID = N.ID AND T.CLASS "
                            "= 1")
          << QStringLiteral("SELECT DISTINCT N.NAME FROM Tables T, MetalsColumns MC, Metals N "
                            "WHERE T.ID = MC.TABLE_ID AND MC.METAL_NAME_ID = N.ID AND T.CLASS = "
                            "1");
    return QStringLiteral("CREATE VIEW vwHaractList AS ") + parts.join(QStringLiteral(" UNION "));
}

std::vector<CSchemaScript::SStatement> CSchemaScript::ForeignKeyStatements(DatabaseType nType,
                                                                           bool bPlc)
{
    std::vector<SStatement> statements;
    for (const CSchema::SForeignKey& key : CSchema::ForeignKeys()) {
        if (key.bPlc != bPlc || !keyName(key, nType))
            continue;
        const QString sName = q(keyName(key, nType));
        statements.push_back({sName, QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 ")
                                             .arg(TableName(key.szTable, nType), sName) +
                                         referencesClause(key, nType, keyCascades(key, nType))});
    }
    return statements;
}

QString CSchemaScript::SqlServerKeysBatch(bool bPlc)
{
    QStringList statements;
    const auto keys = CSchema::ForeignKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const CSchema::SForeignKey& key = keys[i];
        if (key.bPlc != bPlc || !key.szSqlServerName)
            continue;
        auto constraint = [](const CSchema::SForeignKey& k) {
            return QStringLiteral("CONSTRAINT [%1] ").arg(q(k.szSqlServerName)) +
                   referencesClause(k, DB_SQLSERVER, k.bSqlServerCascade);
        };
        if (bPlc) {
            statements << QStringLiteral("ALTER TABLE %1 WITH CHECK ADD ")
                                  .arg(TableName(key.szTable, DB_SQLSERVER)) +
                              constraint(key);
            continue;
        }
        // The keys of one table go into one statement.
        QStringList constraints{constraint(key)};
        while (i + 1 < keys.size() && same(keys[i + 1].szTable, key.szTable) &&
               keys[i + 1].szSqlServerName)
            constraints << constraint(keys[++i]);
        statements
            << QStringLiteral("ALTER TABLE %1 ADD ").arg(TableName(key.szTable, DB_SQLSERVER)) +
                   constraints.join(QStringLiteral(", "));
    }
    return statements.join(QStringLiteral(";\n"));
}

std::vector<CSchemaScript::SStatement> CSchemaScript::IndexStatements(DatabaseType nType)
{
    std::vector<SStatement> statements;
    for (const CSchema::SIndex& index : CSchema::Indexes()) {
        const char* szName = nType == DB_SQLSERVER ? index.szSqlServerName
                             : nType == DB_ORACLE  ? index.szOracleName
                                                   : index.szInterBaseName;
        QString sText;
        if (nType == DB_SQLSERVER)
            sText = QStringLiteral("CREATE INDEX [%1] ON %2([%3]) ON [PRIMARY]")
                        .arg(q(szName), TableName(index.szTable, nType), q(index.szColumn));
        else
            sText = QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                        .arg(q(szName), TableName(index.szTable, nType), q(index.szColumn));
        statements.push_back({q(szName), sText});
    }
    return statements;
}

QString CSchemaScript::SqlServerIndexBatch()
{
    QStringList texts;
    for (const SStatement& statement : IndexStatements(DB_SQLSERVER))
        texts << statement.sText;
    return texts.join(QStringLiteral(";\n"));
}

} // namespace VX_DB
