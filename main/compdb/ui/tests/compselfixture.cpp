#include "main/compdb/ui/tests/compselfixture.h"

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/guidutil.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "libs/shared/profile.h"
#include "main/settings/appprofile.h"
#include "main/settings/syssettings.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

using VX_DB::CDatabaseMng;
using VX_DB::CGuidUtil;

namespace {

QString Id(const QUuid& id)
{
    return CGuidUtil::GuidToStr(id);
}

} // namespace

void CCompSelTest::SetUp()
{
    VXWin::CMessageBoxService::Clear();
    VXWin::CDialogService::Clear();
    VX_Shared::SetProfile(&CAppProfile::Instance());
    // Cases of one run share the user's settings: each starts from the defaults.
    CSysSettings settings;
    for (int nSlot = 0; nSlot < settings.GetIntCount(); ++nSlot)
        if (QList<std::int32_t>{48, 99, 100, 105}.contains(settings.GetIntID(nSlot)))
            settings.SetIntValue(nSlot, 0);
    settings.Save();
    CAppProfile::Instance().WriteProfileString(QStringLiteral("SaveSettingForSelMTRAppar"),
                                               QStringLiteral("SortColumn"), QString());
    CAppProfile::Instance().WriteProfileInt(QStringLiteral("SaveSettingForSelMTRAppar"),
                                            QStringLiteral("SortOrder"), 1);
    QString sError;
    if (!IsFirebird()) {
        const QString sPath = m_dir.filePath(QStringLiteral("components.db"));
        ASSERT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
        m_db.SetConnectionParam(CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                                VX_DB::DB_ACCESS);
        ASSERT_TRUE(m_db.Open());
    } else {
        FirebirdTest::UsePrivateLockFolder();
        const QString sPath = m_dir.filePath(QStringLiteral("components.fdb"));
        ASSERT_TRUE(FirebirdTest::CreateDatabase(sPath, QStringLiteral("SYSDBA"),
                                                 QStringLiteral("local"), sError))
            << sError.toStdString();
        m_db.SetConnectionParam(CDatabaseMng::GetInterbaseConnectionString(
                                    {}, sPath, QStringLiteral("SYSDBA"), QStringLiteral("local")),
                                VX_DB::DB_INTERBASE);
        ASSERT_TRUE(m_db.Open());
        ASSERT_TRUE(DemoComponents::CreateStructure(m_db, sError)) << sError.toStdString();
    }
    Seed();
}

void CCompSelTest::TearDown()
{
    m_db.Close();
    VXWin::CMessageBoxService::Clear();
    VXWin::CDialogService::Clear();
    VX_Shared::SetProfile(nullptr);
}

void CCompSelTest::Exec(const QString& sSql, const QVariantList& params)
{
    ASSERT_TRUE(m_db.ExecuteSQL(sSql, params)) << sSql.toStdString();
}

std::vector<QString> CCompSelTest::Column(const QString& sSql, const QVariantList& params)
{
    std::vector<QString> values;
    const auto pRows = m_db.OpenRecordset(sSql, params);
    for (; pRows && !pRows->IsEOF(); pRows->MoveNext())
        values.push_back(pRows->GetValue(0).toString());
    return values;
}

int CCompSelTest::Count(const QString& sSql)
{
    return m_db.OpenRecordset(sSql)->GetValue(0).toInt();
}

QUuid CCompSelTest::AddRecord(int nTable, const QString& sGroup, const QString& sName,
                              QVariant supplier, int nAvailable, const QVariantList& extra)
{
    const QUuid id = CGuidUtil::CreateGUID();
    // extra: GOST, DOCUMENT_NAME, DOCUMENT_FORM, OKP, KIND, MASS, OTHER_FIELD_NAME, OTHER_FIELD_INT
    QVariantList values{Id(id), nTable, ++m_nNumber, sGroup, sName, supplier, nAvailable, 1};
    QVariantList rest = extra;
    const QVariantList defaults{QVariant(), QVariant(), QVariant(), QVariant(),
                                QVariant(), 0.0,        QVariant(), QVariant()};
    for (qsizetype i = rest.size(); i < defaults.size(); ++i)
        rest << defaults[i];
    Exec(QStringLiteral(
             "INSERT INTO RECORDS (ID,TABLE_ID,NUMBER_,GROUP_,NAME,SUPPLIER_ID,"
             "AVAILABLE,PURCHASABLE,GOST,DOCUMENT_NAME,DOCUMENT_FORM,OKP,KIND,MASS,"
             "OTHER_FIELD_NAME,OTHER_FIELD_INT,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,"
             "COLOR_IND) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,0,0,0,0,0,-1)"),
         values + rest);
    m_records[sName] = id;
    return id;
}

QUuid CCompSelTest::AddApparatus(const QUuid& record, const std::vector<int>& clampsPerPart,
                                 const std::vector<QUuid>& images)
{
    const QUuid apparatus = CGuidUtil::CreateGUID();
    Exec(QStringLiteral("INSERT INTO APPARATUS (ID,RECORD_ID) VALUES (?,?)"),
         {Id(apparatus), Id(record)});
    for (const int nClamps : clampsPerPart) {
        const QUuid part = CGuidUtil::CreateGUID();
        Exec(QStringLiteral("INSERT INTO PARTS (ID,APPARATUS_ID,NAME,TYPE_) VALUES (?,?,?,0)"),
             {Id(part), Id(apparatus), QString()});
        for (int i = 0; i < nClamps; ++i)
            Exec(QStringLiteral("INSERT INTO CLAMPS (ID,PART_ID,NUMBER_,WIRE_NUMBER,"
                                "MAX_SECTION_VALUE,MAX_CONNECTION_NUMBER,WIRING,DIAMETER,LUG) "
                                "VALUES (?,?,?,?,2.5,2,0,0,0)"),
                 {Id(CGuidUtil::CreateGUID()), Id(part), QString::number(i + 1), QString()});
    }
    for (const QUuid& symbol : images)
        Exec(QStringLiteral("INSERT INTO IMAGES (ID,APPARATUS_ID,UGO_REFERENCE,TYPE_) "
                            "VALUES (?,?,?,0)"),
             {Id(CGuidUtil::CreateGUID()), Id(apparatus), Id(symbol)});
    return apparatus;
}

void CCompSelTest::AddCable(const QUuid& record, int nWires)
{
    const QUuid cable = CGuidUtil::CreateGUID();
    const QUuid content = CGuidUtil::CreateGUID();
    Exec(QStringLiteral("INSERT INTO CABLES (ID,RECORD_ID,DIAMETER) VALUES (?,?,10)"),
         {Id(cable), Id(record)});
    Exec(QStringLiteral("INSERT INTO CABLECONTENT (ID,CABLE_ID,PARENT_ID,SCREENORTWIST,NAME) "
                        "VALUES (?,?,?,0,?)"),
         {Id(content), Id(cable), Id(cable), QStringLiteral("Жилы")});
    for (int i = 0; i < nWires; ++i)
        Exec(QStringLiteral("INSERT INTO WIRES (ID,CONTENT_ID,COLOR_ID,SECTION_,"
                            "EXTERNAL_DIAMETER,MATERIAL_ID,COAX) VALUES (?,?,1,1.5,3,1,0)"),
             {++m_nWire, Id(content)});
}

void CCompSelTest::Seed()
{
    const auto section = [&](int nId, int nParent, const char* szName) {
        Exec(QStringLiteral("INSERT INTO HIERARCHY (ID,PARENT_ID,NAME,NUMBER_,COLOR_IND) "
                            "VALUES (?,?,?,0,-1)"),
             {nId, nParent, QString::fromUtf8(szName)});
    };
    const auto table = [&](int nId, int nParent, const char* szName, int nClass, int nInInfo) {
        Exec(QStringLiteral("INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,"
                            "UNIT,COLOR_IND) VALUES (?,?,?,?,?,0,0,0,-1)"),
             {nId, nParent, QString::fromUtf8(szName), nClass, nInInfo});
    };
    section(1, 1, "Комплектующие");
    section(2, 1, "Аппараты");
    section(3, 1, "Кабели и провода");
    section(4, 1, "Прочее");
    section(6, 6, "Архив");
    table(10, 2, "Контакторы", 1, 0x1FF);
    table(11, 2, "Реле", 1, 0x2); // the name comes first
    table(20, 3, "Кабели", 2, 0x3);
    table(30, 4, "Документы", 0, 0x3);
    table(40, 4, "Клеммы", 3, 0x3);
    table(50, 4, "Перемычки", 6, 0x3);
    table(60, 4, "Крепёж", 5, 0x3);
    table(61, 6, "Старый крепёж", 5, 0x3);
    table(70, 4, "Без колонок", 4, 0);

    int nSupplier = 0;
    for (const char* szName : {"ЭлектроКомплект", " ", "-", "Поставщик 100%"})
        Exec(QStringLiteral("INSERT INTO SUPPLIER (ID,NAME) VALUES (?,?)"),
             {++nSupplier, QString::fromUtf8(szName)});
    Exec(QStringLiteral("INSERT INTO COLORS (ID,NAME) VALUES (1,?)"), {QStringLiteral("Белый")});
    Exec(QStringLiteral("INSERT INTO MATERIALS (ID,NAME) VALUES (1,?)"), {QStringLiteral("Медь")});
    m_symbol1 = CGuidUtil::CreateGUID();
    m_symbol2 = CGuidUtil::CreateGUID();
    m_symbol3 = CGuidUtil::CreateGUID();
    int nSymbol = 0;
    for (const QUuid& symbol : {m_symbol1, m_symbol2, m_symbol3})
        Exec(QStringLiteral("INSERT INTO UGO (ID,SGLB_ID,NAME,TYPE_) VALUES (?,0,?,0)"),
             {Id(symbol), QStringLiteral("УГО %1").arg(++nSymbol)});

    // Contactors: clamps per part, images, values.
    const QUuid km2 = AddRecord(10, QStringLiteral("Контактор"), QStringLiteral("КМ-2"), 1, 1,
                                {QStringLiteral("ГОСТ 2"), QStringLiteral("ТУ 16"),
                                 QStringLiteral("А4"), QStringLiteral("3426"), 2, 1.5});
    AddApparatus(km2, {3}, {m_symbol1, m_symbol2});
    const QUuid km10 = AddRecord(
        10, QStringLiteral("Контактор"), QStringLiteral("КМ-10"), 1, 0,
        {QStringLiteral("ГОСТ 10"), QVariant(), QVariant(), QStringLiteral("3427"), 9, 0.25});
    AddApparatus(km10, {2, 2}, {m_symbol1});
    AddApparatus(AddRecord(10, QStringLiteral("Контактор"), QStringLiteral("КМ-3"), QVariant()),
                 {4}, {m_symbol1, m_symbol2});
    AddRecord(10, QStringLiteral("Контактор"), QStringLiteral("КМ_5"), 4, 1,
              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 2.0});
    AddRecord(10, QStringLiteral("Контактор"), QStringLiteral("КМ'7"), 2);
    // Relays: one with the same symbol twice.
    AddApparatus(AddRecord(11, QStringLiteral("Реле"), QStringLiteral("РП-21"), 4), {1},
                 {m_symbol1, m_symbol1});
    AddApparatus(AddRecord(11, QStringLiteral("Реле"), QStringLiteral("РП-16"), 1), {1},
                 {m_symbol1, m_symbol3});
    // Cables with their wires.
    AddCable(AddRecord(20, QStringLiteral("Кабель"), QStringLiteral("КВВГ 7х1,5"), 1), 7);
    AddCable(AddRecord(20, QStringLiteral("Кабель"), QStringLiteral("ВВГ 3х2,5"), 2), 3);
    AddRecord(30, QStringLiteral("Документ"), QStringLiteral("Руководство"), 1);
    AddRecord(40, QStringLiteral("Клемма"), QStringLiteral("ЗНИ-4"), 3);
    AddRecord(50, QStringLiteral("Перемычка"), QStringLiteral("Перемычка 2"), 1, 1,
              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 0.0, 1, 2});
    AddRecord(50, QStringLiteral("Перемычка"), QStringLiteral("Перемычка 10"), 1, 1,
              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 0.0, 1, 10});
    AddRecord(60, QStringLiteral("Винт"), QStringLiteral("М4"), 1);
    AddRecord(70, QStringLiteral("Прочее"), QStringLiteral("Изделие"), 1);

    // Metal and characteristic columns of the contactors.
    Exec(QStringLiteral("INSERT INTO METALS (ID,NAME) VALUES (1,?)"), {QStringLiteral("Серебро")});
    Exec(QStringLiteral("INSERT INTO METALS (ID,NAME) VALUES (2,?)"), {QStringLiteral("Золото")});
    Exec(QStringLiteral("INSERT INTO METALSCOLUMNS (ID,TABLE_ID,METAL_NAME_ID,ININFO,ISEQUAL,"
                        "FROMLIST) VALUES (1,10,1,1,0,0)"));
    Exec(QStringLiteral("INSERT INTO METALSCOLUMNS (ID,TABLE_ID,METAL_NAME_ID,ININFO,ISEQUAL,"
                        "FROMLIST) VALUES (2,10,2,1,0,0)"));
    Exec(QStringLiteral("INSERT INTO METALVALUES (ID,COLUMN_ID,RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
         {1, 1, Id(km2), 0.5});
    Exec(QStringLiteral("INSERT INTO METALVALUES (ID,COLUMN_ID,RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
         {2, 2, Id(km2), 0.25});
    Exec(QStringLiteral("INSERT INTO METALVALUES (ID,COLUMN_ID,RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
         {3, 1, Id(km10), 1.0});
    Exec(QStringLiteral("INSERT INTO TECHCOLUM_NAMES (ID,NAME) VALUES (1,?)"),
         {QStringLiteral("Ток")});
    Exec(QStringLiteral("INSERT INTO TECHCOLUM_NAMES (ID,NAME) VALUES (2,?)"),
         {QStringLiteral("Напряжение")});
    Exec(QStringLiteral("INSERT INTO TECHCOLUMS (ID,TABLE_ID,COLUMN_NAME_ID,ININFO,ISEQUAL,"
                        "FROMLIST) VALUES (1,10,1,1,0,0)"));
    Exec(QStringLiteral("INSERT INTO TECHCOLUMS (ID,TABLE_ID,COLUMN_NAME_ID,ININFO,ISEQUAL,"
                        "FROMLIST) VALUES (2,10,2,0,0,0)"));
    Exec(QStringLiteral("INSERT INTO TECHVALUES (ID,COLUMN_ID,RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
         {1, 1, Id(km2), QStringLiteral("10 А")});
    Exec(QStringLiteral("INSERT INTO TECHVALUES (ID,COLUMN_ID,RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
         {2, 1, Id(km10), QStringLiteral("2 А")});

    // Reference documents: three of the contactors' table, two of КМ-2.
    int nDoc = 0;
    for (const char* szName : {"Каталог", "Схемы", "Сертификат"})
        Exec(
            QStringLiteral("INSERT INTO TEXTHELP_TB (ID,TABLE_ID,NAME,PDF_FILE) VALUES (?,10,?,?)"),
            {++nDoc, QString::fromUtf8(szName),
             nDoc == 2 ? QVariant()
                       : QVariant(QByteArray("%PDF-table-") + QByteArray::number(nDoc))});
    for (const char* szName : {"Паспорт", "Инструкция"})
        Exec(QStringLiteral("INSERT INTO TEXTHELP (ID,RECORD_ID,NAME,PDF_FILE) VALUES (?,?,?,?)"),
             {++nDoc, Id(km2), QString::fromUtf8(szName),
              QVariant(QByteArray("%PDF-record-") + QByteArray::number(nDoc))});
}
