#include "examples/componentdb/democomponentdb.h"

#include "libs/db/copyingdatabasemng.h"
#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/items/appe7description.h"
#include "main/symbols/ugoe7.h"
#include "main/symgraphics/objectparsere7.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"
#include "platform/core/vxerror.h"

#include <QFile>

#include <vector>

using VX_DB::CDatabaseMng;
using VX_DB::CGuidUtil;

namespace DemoComponents {

namespace {

// The copier's members that create the structure in the target's dialect.
class CStructureMaker : public VX_DB::CCopyingDatabaseMng
{
public:
    explicit CStructureMaker(CDatabaseMng* pTarget)
        : CCopyingDatabaseMng(nullptr, pTarget, &CStructureMaker::Record)
    {
        Message().clear();
    }

    bool Make()
    {
        if (m_pTarget->GetType() == VX_DB::DB_INTERBASE)
            return CreateIBTables() && CreateIB_FOREIGNKEY() && CreateIB_Index();
        return CreateMSAccessTables() && CreateMSAccess_FOREIGNKEY() && CreateMSAccess_Index();
    }
    static QString& Message()
    {
        static QString s_sMessage;
        return s_sMessage;
    }

private:
    static void Record(int nStep, const QString& sMessage)
    {
        if (nStep < 0)
            Message() = sMessage;
    }
};

// Symbol drawing in sheet millimetres.
class CSymbolSketch
{
public:
    explicit CSymbolSketch(CUGOE3Description& symbol) : m_symbol(symbol) {}

    CSymbolSketch& Line(double x1, double y1, double x2, double y2)
    {
        auto pLine = std::make_unique<CLineSegObject>();
        pLine->m_points = {CDPoint(x1, y1), CDPoint(x2, y2)};
        m_symbol.m_Graphics.AddObject(std::move(pLine));
        return *this;
    }
    CSymbolSketch& Circle(double x, double y, double r)
    {
        auto pCircle = std::make_unique<CCircleObject>();
        pCircle->m_points = {CDPoint(x, y)};
        pCircle->m_values = {r};
        m_symbol.m_Graphics.AddObject(std::move(pCircle));
        return *this;
    }
    CSymbolSketch& Rect(double x, double y, double w, double h)
    {
        return Line(x, y, x + w, y)
            .Line(x + w, y, x + w, y + h)
            .Line(x + w, y + h, x, y + h)
            .Line(x, y + h, x, y);
    }
    // A text field of the purpose that shows the value of the named field; clamp-number fields
    // name their clamp.
    CSymbolSketch& Field(double x, double y, const QString& sName, const QString& sText,
                         const QString& sPurpose = QStringLiteral("БЦО аппарата"),
                         std::uint32_t nClamp = 0)
    {
        auto pText = std::make_unique<CTextObject>();
        pText->m_points = {CDPoint(x, y)};
        pText->m_lines = {{CTextItem{sText, sName, 1}}};
        pText->m_font.m_dHeight = 2.5;
        for (CTextPlacement& placement : pText->m_placements)
            placement.position = CDPoint(x, y);
        CTextObject& text = *pText;
        CObjectParserE3& graphics = m_symbol.m_Graphics;
        graphics.AddObject(std::move(pText));
        graphics.SetFieldValue(sName, sPurpose);
        graphics.SetFieldValue(text, sName);
        for (CTextFieldDef& field : graphics.TextFields())
            if (field.sName == sName)
                field.nNumber = nClamp;
        return *this;
    }
    // A clamp at the end of a lead, with its number field.
    CSymbolSketch& Clamp(double x, double y, std::uint32_t nNumber, const QString& sLabel)
    {
        m_symbol.AddClampPoint(x, y, nNumber);
        return Field(x + 1.0, y + 1.0, QStringLiteral("Зажим%1").arg(nNumber), sLabel,
                     QStringLiteral("Номер зажима"), nNumber);
    }

private:
    CUGOE3Description& m_symbol;
};

struct SSymbol
{
    QString sName;
    std::int32_t nFolder;
    void (*fnDraw)(CSymbolSketch&);
    // Also offered mirrored, so a placed symbol can be flipped.
    bool bMirrored = false;
};

void DrawCoil(CSymbolSketch& s)
{
    s.Rect(-5, -2.5, 10, 5).Line(0, 2.5, 0, 7.5).Line(0, -2.5, 0, -7.5);
    s.Clamp(0, 7.5, 1, "A1").Clamp(0, -7.5, 2, "A2").Field(6, 0, "БЦО", "K");
}
void DrawMainContact(CSymbolSketch& s)
{
    s.Line(0, 7.5, 0, 2.5).Line(0, 2.5, -3, -2.5).Line(0, -2.5, 0, -7.5).Circle(0, 2.5, 0.5);
    s.Clamp(0, 7.5, 1, "1").Clamp(0, -7.5, 2, "2").Field(3, 0, "БЦО", "K");
}
void DrawAuxContact(CSymbolSketch& s)
{
    s.Line(0, 7.5, 0, 2.5).Line(0, 2.5, -3, -2.5).Line(-3, -2.5, 0, -2.5).Line(0, -2.5, 0, -7.5);
    s.Clamp(0, 7.5, 1, "13").Clamp(0, -7.5, 2, "14").Field(3, 0, "БЦО", "K");
}
void DrawPushButton(CSymbolSketch& s)
{
    DrawMainContact(s);
    s.Line(-1.5, 0, -6, 0).Line(-6, -1.5, -6, 1.5);
}
void DrawBreaker(CSymbolSketch& s)
{
    s.Line(0, 7.5, 0, 2.5).Line(0, 2.5, -3, -2.5).Line(0, -2.5, 0, -7.5);
    s.Line(-1, 3.5, 1, 1.5).Line(-1, 1.5, 1, 3.5);
    s.Clamp(0, 7.5, 1, "1").Clamp(0, -7.5, 2, "2").Field(3, 0, "БЦО", "QF");
}
void DrawRelayCoil(CSymbolSketch& s)
{
    DrawCoil(s);
    s.Line(-5, -2.5, 5, 2.5);
}
void DrawLamp(CSymbolSketch& s)
{
    s.Circle(0, 0, 3).Line(-2.1, -2.1, 2.1, 2.1).Line(-2.1, 2.1, 2.1, -2.1);
    s.Line(0, 3, 0, 7.5).Line(0, -3, 0, -7.5);
    s.Clamp(0, 7.5, 1, "X1").Clamp(0, -7.5, 2, "X2").Field(4, 0, "БЦО", "HL");
}
void DrawTerminal(CSymbolSketch& s)
{
    s.Circle(0, 0, 1).Line(-4, 0, -1, 0).Line(1, 0, 4, 0);
    s.Clamp(-4, 0, 1, "").Clamp(4, 0, 2, "").Field(0, 2, "БЦО", "X");
}

void Insert(CDatabaseMng& db, const char* szTable, const char* szColumns, QVariantList values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QLatin1String(szTable), QLatin1String(szColumns), marks.join(u',')),
                  values);
}

// The layout view of a strip type: its outline of the size, with the strip's designation above.
CObjectParserE7 StripMainView(double dWidth, double dHeight)
{
    CObjectParserE7 view(1);
    auto pOutline = std::make_unique<CRectangleObject>();
    pOutline->SetParameters(CDPoint(0, 0), dHeight, dWidth, 0, 1);
    view.AddObject(std::move(pOutline));
    view.m_pZone = std::make_unique<CPolylineObject>();
    view.m_pZone->m_points = {CDPoint(0, 0), CDPoint(dWidth, 0), CDPoint(dWidth, dHeight),
                              CDPoint(0, dHeight)};
    auto pText = std::make_unique<CTextObject>();
    const CDPoint at(0, dHeight + 2);
    pText->SetAnchor(at);
    for (CTextPlacement& placement : pText->m_placements)
        placement.position = at;
    const QString& sField = CUGOE7::DesignationField();
    pText->m_lines = {{CTextItem{sField, sField}}};
    pText->m_font.m_dHeight = 2.5;
    CTextObject& text = *pText;
    view.AddObject(std::move(pText));
    view.SetFieldValue(text, sField);
    view.m_base1 = CDPoint(0, 0);
    view.m_nBase1Set = 1;
    return view;
}

// A terminal strip of four clamps as one catalogue component: no circuit symbol, a layout image
// of its main view, its dimensions.
bool AddStripType(CUGODBSave& holder, std::int32_t nFolder, int nNumber, QString& sError)
{
    constexpr int kClamps = 4;
    constexpr double kWidth = 6.0 * kClamps;
    constexpr double kHeight = 40.0;
    CAppE7Description views;
    views.SetName(QStringLiteral("КН-4 ЗНИ-4мм2"));
    views.AddView(StripMainView(kWidth, kHeight), 1);
    if (holder.SaveAppE7(nFolder, views, {}, 2, nullptr) != 1) {
        sError = QStringLiteral("the layout view of the strip type was not stored");
        return false;
    }
    CDatabaseMng& db = holder.Database();
    const QString sRecord = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
    Insert(db, "RECORDS",
           "ID,TABLE_ID,NUMBER_,GROUP_,NAME,GOST,SUPPLIER_ID,KIND,MASS,AVAILABLE,PURCHASABLE,"
           "LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND",
           {sRecord, 5, nNumber, QStringLiteral("Клеммник"), QStringLiteral("КН-4 ЗНИ-4мм2"),
            QVariant(), 1, 4, 0.2, 1, 1, 45.0, kWidth, 0, kHeight, 0, 0, -1});
    const QString sApparatus = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
    const QString sPart = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
    Insert(db, "APPARATUS", "ID,RECORD_ID", {sApparatus, sRecord});
    Insert(db, "PARTS", "ID,APPARATUS_ID,NAME,TYPE_", {sPart, sApparatus, QString(), 0});
    for (int i = 1; i <= kClamps; ++i)
        Insert(db, "CLAMPS",
               "ID,PART_ID,NUMBER_,WIRE_NUMBER,MAX_SECTION_VALUE,MAX_CONNECTION_NUMBER,WIRING,"
               "DIAMETER,LUG",
               {CGuidUtil::GuidToStr(CGuidUtil::CreateGUID()), sPart, QString::number(i),
                QStringLiteral(""), 4.0, 2, 0, 0, 0});
    Insert(db, "IMAGES", "ID,APPARATUS_ID,UGO_REFERENCE,TYPE_",
           {CGuidUtil::GuidToStr(CGuidUtil::CreateGUID()), sApparatus,
            CGuidUtil::GuidToStr(views.GetGUID()), 4});
    return true;
}

} // namespace

bool CreateStructure(CDatabaseMng& db, QString& sError)
{
    CStructureMaker maker(&db);
    if (!maker.Make()) {
        sError = CStructureMaker::Message();
        return false;
    }
    try {
        Insert(db, "SETTINGS", "ID,SORT_UGO,VERSION,VARIANT",
               {1, 1, VX_DB::DB_STRUCTURE_VERSION, 0});
        Insert(db, "SGLB", "ID,PARENT_ID,NAME,NUMBER_", {0, 0, QStringLiteral("УГО"), 0});
        return true;
    } catch (const CVXError& error) {
        sError = error.Message();
        return false;
    }
}

bool CreateFileDatabase(const QString& sPath, QString& sError)
{
    QFile::remove(sPath);
    QFile file(sPath); // the file kind opens an existing file only
    if (!file.open(QIODevice::WriteOnly)) {
        sError = file.errorString();
        return false;
    }
    file.close();
    try {
        CDatabaseMng db(CDatabaseMng::GetAccessConnectionString(sPath, {}, {}), VX_DB::DB_ACCESS);
        db.Open();
        return CreateStructure(db, sError);
    } catch (const CVXError& error) {
        sError = error.Message();
        return false;
    }
}

bool FillComponents(CUGODBSave& holder, QString& sError)
{
    CDatabaseMng& db = holder.Database();
    const int nApparatus = holder.CreateFolder(0, QStringLiteral("Аппараты"));
    const int nContacts = holder.CreateFolder(nApparatus, QStringLiteral("Контакты"));
    const int nSignals = holder.CreateFolder(0, QStringLiteral("Сигнализация"));
    const int nTerminals = holder.CreateFolder(0, QStringLiteral("Клеммы"));
    if (nApparatus <= 0 || nContacts <= 0 || nSignals <= 0 || nTerminals <= 0) {
        sError = QStringLiteral("folders of the symbol library could not be made");
        return false;
    }
    const std::vector<SSymbol> symbols = {
        {QStringLiteral("Катушка контактора"), nApparatus, &DrawCoil},
        {QStringLiteral("Главный контакт"), nContacts, &DrawMainContact},
        {QStringLiteral("Вспомогательный контакт НО"), nContacts, &DrawAuxContact},
        {QStringLiteral("Кнопка НО"), nContacts, &DrawPushButton, true},
        {QStringLiteral("Автоматический выключатель"), nApparatus, &DrawBreaker},
        {QStringLiteral("Катушка реле"), nApparatus, &DrawRelayCoil},
        {QStringLiteral("Лампа сигнальная"), nSignals, &DrawLamp},
        {QStringLiteral("Клемма"), nTerminals, &DrawTerminal},
    };
    std::vector<QUuid> symbolIds;
    for (const SSymbol& entry : symbols) {
        CUGOE3Description symbol;
        symbol.SetName(entry.sName);
        CSymbolSketch sketch(symbol);
        entry.fnDraw(sketch);
        symbol.m_Orientations[8] = entry.bMirrored;
        if (!holder.SaveUGO(entry.nFolder, symbol, {}, 0, nullptr)) {
            sError = QStringLiteral("symbol \"%1\" was not stored").arg(entry.sName);
            return false;
        }
        symbolIds.push_back(symbol.GetGUID());
    }

    struct SRecord
    {
        int nTable;
        QString sGroup, sName, sGost;
        std::vector<int> symbolIndexes; // images of the apparatus, two clamps each
        QStringList clampNames;         // as marked on the apparatus; numbered without them
    };
    const std::vector<SRecord> records = {
        {1,
         QStringLiteral("Контактор"),
         QStringLiteral("КМИ-11210 25А 230В 1НО"),
         QStringLiteral("ТУ 3426-001-18461115"),
         {0, 1, 1, 1, 2},
         {"A1", "A2", "1", "2", "3", "4", "5", "6", "13", "14"}},
        {1,
         QStringLiteral("Кнопка"),
         QStringLiteral("КЕ-011 черная 1НО"),
         QStringLiteral("ТУ 16-642.015"),
         {3},
         {"3", "4"}},
        {1,
         QStringLiteral("Выключатель автоматический"),
         QStringLiteral("ВА47-29 3Р 16А C"),
         QStringLiteral("ТУ 2000 АГИЕ.641235.003"),
         {4, 4, 4}},
        {1,
         QStringLiteral("Реле промежуточное"),
         QStringLiteral("РП-21-003 220В"),
         QStringLiteral("ТУ 16-523.591"),
         {5, 2, 2, 2},
         {"A1", "A2", "11", "14", "21", "24", "31", "34"}},
        {2,
         QStringLiteral("Лампа"),
         QStringLiteral("AD22DS 230В зеленая"),
         QString(),
         {6},
         {"X1", "X2"}},
        {3, QStringLiteral("Клемма"), QStringLiteral("ЗНИ-4мм2 (JXB35А)"), QString(), {7}},
        {4,
         QStringLiteral("Кабель"),
         QStringLiteral("ВВГнг-LS 3х2,5"),
         QStringLiteral("ГОСТ 31996-2012"),
         {}},
        {4,
         QStringLiteral("Кабель"),
         QStringLiteral("КВВГ 7х1,5"),
         QStringLiteral("ГОСТ 1508-78"),
         {}},
    };
    try {
        Insert(db, "HIERARCHY", "ID,PARENT_ID,NAME,NUMBER_,COLOR_IND",
               {1, 1, QStringLiteral("Комплектующие"), 1, -1});
        const char* kTables[] = {"Аппараты", "Сигнальная арматура", "Клеммы", "Кабели",
                                 "Клеммники"};
        // The record lists show group, name, GOST text and supplier.
        constexpr int kListedColumns = 1 | 2 | 4 | 64;
        for (int i = 0; i < 5; ++i)
            Insert(db, "TABLES", "ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,COLOR_IND",
                   {i + 1, 1, QString::fromUtf8(kTables[i]), i == 3 ? 2 : (i == 2 ? 3 : 1),
                    kListedColumns, 0, 0, 0, -1});
        Insert(db, "SUPPLIER", "ID,NAME", {1, QStringLiteral("ЭлектроКомплект")});
        int nNumber = 0;
        for (const SRecord& record : records) {
            const QString sRecord = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
            Insert(db, "RECORDS",
                   "ID,TABLE_ID,NUMBER_,GROUP_,NAME,GOST,SUPPLIER_ID,KIND,MASS,AVAILABLE,"
                   "PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND",
                   {sRecord, record.nTable, ++nNumber, record.sGroup, record.sName,
                    record.sGost.isEmpty() ? QVariant() : QVariant(record.sGost), 1, 4, 0.1, 1, 1,
                    0, 0, 0, 0, 0, 0, -1});
            if (record.nTable == 4) {
                Insert(db, "CABLES", "ID,RECORD_ID,DIAMETER",
                       {CGuidUtil::GuidToStr(CGuidUtil::CreateGUID()), sRecord, 10.0});
                continue;
            }
            const QString sApparatus = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
            const QString sPart = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
            Insert(db, "APPARATUS", "ID,RECORD_ID", {sApparatus, sRecord});
            Insert(db, "PARTS", "ID,APPARATUS_ID,NAME,TYPE_", {sPart, sApparatus, QString(), 0});
            int nClamp = 0;
            for (const int nSymbol : record.symbolIndexes) {
                const QString sImage = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
                Insert(
                    db, "IMAGES", "ID,APPARATUS_ID,UGO_REFERENCE,TYPE_",
                    {sImage, sApparatus, CGuidUtil::GuidToStr(symbolIds[std::size_t(nSymbol)]), 0});
                // The image shows the apparatus's one part, whose designation its field "БЦО"
                // writes, and two clamps of it at its symbol clamps 1 and 2.
                Insert(db, "PARTS_REFERENCES", "ID,IMAGE_ID,PART_ID,TEXTFIELD_BCO",
                       {CGuidUtil::GuidToStr(CGuidUtil::CreateGUID()), sImage, sPart,
                        QStringLiteral("БЦО")});
                for (int i = 0; i < 2; ++i) {
                    const QString sClamp = CGuidUtil::GuidToStr(CGuidUtil::CreateGUID());
                    const QString sName = nClamp < record.clampNames.size()
                                              ? record.clampNames[nClamp]
                                              : QString::number(nClamp + 1);
                    ++nClamp;
                    Insert(db, "CLAMPS",
                           "ID,PART_ID,NUMBER_,WIRE_NUMBER,MAX_SECTION_VALUE,"
                           "MAX_CONNECTION_NUMBER,WIRING,DIAMETER,LUG",
                           // No wire yet: empty, which the server dialect requires over NULL.
                           {sClamp, sPart, sName, QStringLiteral(""), 2.5, 2, 0, 0, 0});
                    Insert(db, "CLAMPS_REFERENCES", "ID,IMAGE_ID,CLAMP_ID,UGOCLAMP_ID",
                           {CGuidUtil::GuidToStr(CGuidUtil::CreateGUID()), sImage, sClamp, i + 1});
                }
            }
        }
        return AddStripType(holder, nTerminals, ++nNumber, sError);
    } catch (const CVXError& error) {
        sError = error.Message();
        return false;
    }
}

} // namespace DemoComponents
