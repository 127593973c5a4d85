// The selection dialog's statements, tree nodes, rows and documents on SQLite and Firebird.

#include "libs/db/guidutil.h"
#include "main/compdb/selmtrapparltrules.h"
#include "main/compdb/selmtrapparrules.h"
#include "main/compdb/ui/tests/compselfixture.h"
#include "main/settings/syssettings.h"
#include "platform/win/messagebox.h"
#include "platform/win/process.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

using VXWin::CMessageBoxService;

namespace {

using Names = std::vector<QString>;

Names Sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

class SelMTRApparRulesTest : public CCompSelTest
{
protected:
    // The names a statement lists: tables by their NAME, records by theirs.
    Names Run(const SStatement& statement)
    {
        EXPECT_FALSE(statement.IsEmpty());
        const bool bRecords = statement.sSql.contains(QLatin1String("R.AVAILABLE"));
        Names names;
        const auto pRows = m_db.OpenRecordset(statement.sSql, statement.params);
        for (; pRows && !pRows->IsEOF(); pRows->MoveNext())
            names.push_back(pRows->GetValue(bRecords ? 3 : 1).toString());
        return Sorted(names);
    }

    SSelMTRApparValues m_values;
    std::vector<QUuid> m_symbols;
    CSelMTRApparRules m_rules{m_values, &m_db, &m_symbols};
};

struct SQueryCase
{
    const char* szName;
    int nMode;
    int nMinClamps;
    const char* szWire;
    int nWires;
    const char* szWire2;
    int nWires2;
    int nContactOn;
    int nContacts;
    int nKind;
    int nId;
    Names expected;
};

TEST_P(SelMTRApparRulesTest, EachKindAndModeListsItsRows)
{
    const SQueryCase cases[] = {
        {"class 0 tables", 0, 0, "", 0, "", 0, 0, 0, 0, 0, {"Документы"}},
        {"class 0 kind 1 as kind 0", 0, 0, "", 0, "", 0, 0, 0, 1, 0, {"Документы"}},
        {"class 0 records", 0, 0, "", 0, "", 0, 0, 0, 3, 30, {"Руководство"}},
        {"one part with 3 clamps", 1, 3, "", 0, "", 0, 0, 0, 0, 0, {"Контакторы"}},
        {"apparatus tables", 1, 3, "", 0, "", 0, 0, 0, 1, 0, {"Контакторы", "Реле"}},
        {"section's tables", 1, 3, "", 0, "", 0, 0, 0, 2, 2, {"Контакторы"}},
        {"section without", 1, 3, "", 0, "", 0, 0, 0, 2, 3, {}},
        // Clamps of the whole record: КМ-10 has 2 + 2; КМ-3 has no supplier.
        {"records by clamps", 1, 3, "", 0, "", 0, 0, 0, 3, 10, {"КМ-10", "КМ-2"}},
        {"cables >= 5", 2, 0, ">=", 5, "", 0, 0, 0, 0, 0, {"Кабели"}},
        {"cable records >= 5", 2, 0, ">=", 5, "", 0, 0, 0, 3, 20, {"КВВГ 7х1,5"}},
        {"or <= 3", 2, 0, ">=", 5, "<=", 3, 0, 0, 3, 20, {"ВВГ 3х2,5", "КВВГ 7х1,5"}},
        {"cables of a section", 2, 0, ">=", 5, "", 0, 0, 0, 2, 3, {"Кабели"}},
        {"no cable of 10", 2, 0, ">=", 10, "", 0, 0, 0, 0, 0, {}},
        {"cable tables", 2, 0, ">=", 10, "", 0, 0, 0, 1, 0, {"Кабели"}},
        {"jumper tables", 0x22, 0, "", 0, "", 0, 0, 0, 0, 0, {"Кабели", "Перемычки"}},
        {"jumpers", 0x22, 0, "", 0, "", 0, 0, 0, 3, 50, {"Перемычка 10", "Перемычка 2"}},
        {"jumper tables <= 5", 0x22, 0, "", 0, "", 0, 1, 5, 0, 0, {"Перемычки"}},
        {"jumpers <= 5", 0x22, 0, "", 0, "", 0, 1, 5, 3, 50, {"Перемычка 2"}},
        {"classes 6 and 5",
         0x30,
         0,
         "",
         0,
         "",
         0,
         0,
         0,
         0,
         0,
         {"Крепёж", "Перемычки", "Старый крепёж"}},
        {"class 5 records", 0x30, 0, "", 0, "", 0, 0, 0, 3, 60, {"М4"}},
        {"bit 2: class 3", 4, 0, "", 0, "", 0, 0, 0, 0, 0, {"Документы", "Клеммы"}},
        {"bit 5: class 6", 0x20, 0, "", 0, "", 0, 0, 0, 0, 0, {"Документы", "Перемычки"}},
        {"mode 1 without clamps",
         0x101,
         0,
         "",
         0,
         "",
         0,
         0,
         0,
         0,
         0,
         {"Документы", "Контакторы", "Реле"}},
        {"records need a supplier",
         1,
         0,
         "",
         0,
         "",
         0,
         0,
         0,
         3,
         10,
         {"КМ'7", "КМ-10", "КМ-2", "КМ_5"}},
    };
    for (const SQueryCase& test : cases) {
        m_values.mode = test.nMode;
        m_values.minClampCount = test.nMinClamps;
        m_values.wireCompare = QString::fromUtf8(test.szWire);
        m_values.wireCount = test.nWires;
        m_values.wireCompare2 = QString::fromUtf8(test.szWire2);
        m_values.wireCount2 = test.nWires2;
        m_values.contactFilterOn = test.nContactOn;
        m_values.contactCount = test.nContacts;
        m_values.contactCompare = QStringLiteral("<=");
        Names expected;
        for (const QString& sName : test.expected)
            expected.push_back(sName);
        EXPECT_EQ(Run(m_rules.BuildCatalogQuery(test.nKind, false, test.nId)), Sorted(expected))
            << test.szName;
    }
}

TEST_P(SelMTRApparRulesTest, SomeKindsHaveNoStatement)
{
    for (const int nMode : {0, 0x22, 0x30, 4}) {
        m_values.mode = nMode;
        EXPECT_TRUE(m_rules.BuildCatalogQuery(2, false, 4).IsEmpty()) << nMode;
    }
    EXPECT_TRUE(m_rules.BuildCatalogQuery(-1, false, 0).IsEmpty());
    EXPECT_TRUE(m_rules.BuildCatalogQuery(4, false, 0).IsEmpty());
    // Jumpers with the contact filter on and no contacts: nothing to list.
    m_values.mode = 0x22;
    m_values.contactFilterOn = 1;
    m_values.contactCount = 0;
    EXPECT_TRUE(m_rules.BuildCatalogQuery(3, false, 50).IsEmpty());
}

TEST_P(SelMTRApparRulesTest, SymbolsRestrictWhateverTheModeAndCountRepeats)
{
    m_values.mode = 0x22;
    m_symbols = {m_symbol1};
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(0, true, 0)), Sorted({"Контакторы", "Реле"}));
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(3, true, 10)), Sorted({"КМ-10", "КМ-2"}));
    EXPECT_TRUE(m_rules.BuildCatalogQuery(2, true, 2).IsEmpty());
    // A symbol listed twice needs two images of it.
    m_symbols = {m_symbol1, m_symbol1};
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(0, true, 0)), Names{"Реле"});
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(3, true, 11)), Names{"РП-21"});
    m_symbols = {m_symbol1, m_symbol3};
    // Images are counted, not told apart: the first symbol twice counts as two.
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(3, true, 11)), Sorted({"РП-16", "РП-21"}));
    // Switched off, the mode decides again.
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(0, false, 0)), Sorted({"Кабели", "Перемычки"}));
}

TEST_P(SelMTRApparRulesTest, FiltersKeepWildcardsAndTakeQuotesAsText)
{
    m_values.mode = 1;
    const struct
    {
        int nField;
        const char* szText;
        Names expected;
    } cases[] = {
        {kFilterName, "КМ_1", {"КМ-10"}},    // "_" is any one character
        {kFilterName, "КМ%0", {"КМ-10"}},    // "%" any run
        {kFilterName, "'", {"КМ'7"}},        // a quote is a quote
        {kFilterSupplier, "100%", {"КМ_5"}}, // the supplier's name
        {kFilterGost, "ГОСТ 1", {"КМ-10"}},  // contains
        {kFilterOkp, "342", {"КМ-10", "КМ-2"}}, {kFilterGroup, "Реле", {}},
    };
    for (const auto& test : cases) {
        m_values.filters = {};
        m_values.filters[std::size_t(test.nField)] = QString::fromUtf8(test.szText);
        EXPECT_TRUE(m_rules.HasTextFilter());
        Names expected = test.expected;
        EXPECT_EQ(Run(m_rules.BuildCatalogQuery(3, false, 10)), Sorted(expected)) << test.szText;
    }
    // The tables of a filter hold a matching record; kind 1 then lists as kind 0.
    m_values.filters = {};
    m_values.mode = 1;
    m_values.minClampCount = 3;
    m_values.filters[kFilterName] = QStringLiteral("РП");
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(1, false, 0)), Names{});
    m_values.filters = {};
    m_values.mode = 0x30;
    m_values.filters[kFilterName] = QStringLiteral("М4");
    EXPECT_EQ(Run(m_rules.BuildCatalogQuery(0, false, 0)), Names{"Крепёж"});
}

TEST_P(SelMTRApparRulesTest, ValueListsKeepTheSupplierBlankButNeverTheDash)
{
    std::set<QString> values;
    ASSERT_TRUE(m_rules.ReadValueList(
        kFilterSupplier, CSelMTRApparRules::AllValuesStatement(kFilterSupplier), values));
    EXPECT_EQ(values, (std::set<QString>{" ", "ЭлектроКомплект", "Поставщик 100%"}));
    ASSERT_TRUE(m_rules.ReadValueList(kFilterGost,
                                      CSelMTRApparRules::AllValuesStatement(kFilterGost), values));
    EXPECT_EQ(values, (std::set<QString>{"ГОСТ 10", "ГОСТ 2"}));
    // Restricted by the other fields.
    m_values.filters[kFilterName] = QStringLiteral("РП");
    ASSERT_TRUE(
        m_rules.ReadValueList(kFilterGroup, m_rules.ValueListStatement(kFilterGroup), values));
    EXPECT_EQ(values, std::set<QString>{"Реле"});
    m_values.filters[kFilterName] = QStringLiteral("КМ");
    ASSERT_TRUE(m_rules.ReadValueList(kFilterSupplier, m_rules.ValueListStatement(kFilterSupplier),
                                      values));
    EXPECT_EQ(values, (std::set<QString>{" ", "ЭлектроКомплект", "Поставщик 100%"}));
    m_values.filters[kFilterSupplier] = QStringLiteral("Комплект");
    ASSERT_TRUE(
        m_rules.ReadValueList(kFilterName, m_rules.ValueListStatement(kFilterName), values));
    EXPECT_EQ(values, (std::set<QString>{"КВВГ 7х1,5", "КМ-10", "КМ-2", "М4", "Перемычка 10",
                                         "Перемычка 2", "РП-16", "Руководство", "Изделие"}));
}

TEST_P(SelMTRApparRulesTest, TreeReadsTablesThenSectionsUpToTheRoots)
{
    // Mode 1 with a clamp count and the option off: all apparatus tables, the sections lazily.
    m_values.mode = 1;
    m_values.minClampCount = 3;
    m_values.hideEmptyPreference = 0;
    m_rules.UpdateControlStates();
    ASSERT_EQ(m_values.hideEmpty, 0);
    std::vector<SCatalogNode*> roots;
    ASSERT_TRUE(m_rules.LoadCatalogTree(roots));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name, "Комплектующие");
    SCatalogExpansion top = m_rules.Expand(*roots[0]);
    ASSERT_EQ(top.children.size(), 1u);
    EXPECT_EQ(top.children[0]->name, "Аппараты");
    EXPECT_TRUE(m_rules.Expand(*roots[0]).children.empty()); // loaded once
    const SCatalogExpansion apparatus = m_rules.Expand(*top.children[0]);
    ASSERT_EQ(apparatus.children.size(), 1u); // only the table meeting the count
    EXPECT_EQ(apparatus.children[0]->name, "Контакторы");
    EXPECT_TRUE(apparatus.children[0]->isTable);

    // Hidden sections: tables of a section in name order after its sections.
    m_values.mode = 0x30;
    m_rules.UpdateControlStates();
    ASSERT_EQ(m_values.hideEmpty, 1);
    m_rules.ClearNodes();
    ASSERT_TRUE(m_rules.LoadCatalogTree(roots));
    Names rootNames;
    for (const SCatalogNode* pRoot : roots)
        rootNames.push_back(pRoot->name);
    EXPECT_EQ(Sorted(rootNames), Sorted({"Архив", "Комплектующие"}));
    SCatalogNode* pTop = *std::find_if(roots.begin(), roots.end(), [](const SCatalogNode* p) {
        return p->name == QStringLiteral("Комплектующие");
    });
    top = m_rules.Expand(*pTop);
    ASSERT_EQ(top.children.size(), 1u);
    const SCatalogExpansion other = m_rules.Expand(*top.children[0]);
    Names tables;
    for (const SCatalogNode* pNode : other.children)
        tables.push_back(pNode->name);
    EXPECT_EQ(tables, (Names{"Крепёж", "Перемычки"}));
    EXPECT_TRUE(other.bRemovePlaceholder);
}

TEST_P(SelMTRApparRulesTest, EmptySymbolListLeavesTheTreeEmptyUnlessOneTable)
{
    EXPECT_EQ(m_rules.WhichTree(), CSelMTRApparRules::ETree::None);
    m_values.tableId = 11;
    EXPECT_EQ(m_rules.WhichTree(), CSelMTRApparRules::ETree::SingleTable);
    m_values.mode = 1;
    SCatalogNode* pNode = nullptr;
    ASSERT_TRUE(m_rules.LoadSingleTable(11, pNode));
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->name, "Реле");
    // Mode 1 shows apparatus tables only.
    ASSERT_TRUE(m_rules.LoadSingleTable(20, pNode));
    EXPECT_EQ(pNode, nullptr);
}

TEST(SelMTRApparPathTest, PathsIgnoreWhatFollowsTheLastSlash)
{
    EXPECT_EQ(CSelMTRApparRules::PathParts("/А/Б/"), (QStringList{"А", "Б"}));
    EXPECT_EQ(CSelMTRApparRules::PathParts("/А/Б"), QStringList{"А"});
    EXPECT_TRUE(CSelMTRApparRules::PathParts("А").isEmpty());
    EXPECT_TRUE(CSelMTRApparRules::PathParts("").isEmpty());
    EXPECT_EQ(CSelMTRApparRules::MakePath({"А", "Б"}), "/А/Б/");
    EXPECT_EQ(CSelMTRApparRules::KindName(2), "Сборочные единицы");
    EXPECT_EQ(CSelMTRApparRules::KindName(8), "");
    EXPECT_EQ(CSelMTRApparRules::KindName(-1), "");
    EXPECT_EQ(CSelMTRApparRules::KindName(QVariant()), "");
}

TEST_P(SelMTRApparRulesTest, ControlStatesFollowCountConditionsAndFilters)
{
    const struct
    {
        int nMode, nClamps, nWires, nBySymbols, nPreference, nContactOn;
        const char* szFilter;
        int nHideEmpty;
        bool bHideEnabled, bBySymbolsEnabled, bContactEnabled, bCompareEnabled;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, "", 1, false, false, false, false},
        {1, 3, 0, 0, 0, 0, "", 0, true, true, false, false},
        {1, 3, 0, 0, 1, 0, "", 1, true, true, false, false},
        {1, 3, 0, 0, 0, 0, "КМ", 1, false, true, false, false},
        {1, 3, 0, 1, 0, 0, "", 1, false, true, false, false},
        {2, 0, 5, 0, 0, 0, "", 0, true, false, false, false},
        {0x22, 0, 0, 0, 0, 1, "", 1, false, false, true, true},
        {0x22, 0, 0, 0, 0, 0, "", 1, false, false, true, false},
        {0x30, 0, 0, 0, 0, 1, "", 1, false, false, false, false},
    };
    for (const auto& test : cases) {
        m_values.mode = test.nMode;
        m_values.minClampCount = test.nClamps;
        m_values.wireCount = test.nWires;
        m_values.bySymbols = test.nBySymbols;
        m_values.hideEmptyPreference = test.nPreference;
        m_values.contactFilterOn = test.nContactOn;
        m_values.filters[kFilterName] = QString::fromUtf8(test.szFilter);
        const SFilterControlStates states = m_rules.UpdateControlStates();
        EXPECT_EQ(m_values.hideEmpty, test.nHideEmpty) << test.nMode;
        EXPECT_EQ(states.bHideEmptyEnabled, test.bHideEnabled) << test.nMode;
        EXPECT_EQ(states.bBySymbolsEnabled, test.bBySymbolsEnabled) << test.nMode;
        EXPECT_EQ(states.bContactCheckEnabled, test.bContactEnabled) << test.nMode;
        EXPECT_EQ(states.bCompareEnabled, test.bCompareEnabled) << test.nMode;
    }
}

TEST_P(SelMTRApparRulesTest, FilterChoicesSurviveInTheSystemSettings)
{
    m_values.bySymbols = 1;
    m_values.hideEmptyPreference = 1;
    m_values.compareIndex = 2;
    m_values.contactFilterOn = 1;
    m_rules.SaveFilterSettings();
    EXPECT_EQ(m_values.contactCompare, ">=");
    SSelMTRApparValues loaded;
    loaded.contactCount = 4;
    CSelMTRApparRules(loaded, &m_db, nullptr).LoadFilterSettings();
    EXPECT_EQ(loaded.bySymbols, 1);
    EXPECT_EQ(loaded.hideEmptyPreference, 1);
    EXPECT_EQ(loaded.compareIndex, 2);
    EXPECT_EQ(loaded.contactFilterOn, 1);
    EXPECT_EQ(loaded.contactCompare, ">=");
    EXPECT_EQ(loaded.contactCountEdit, 4);
}

TEST_P(SelMTRApparRulesTest, RowsCarryCommonMetalAndCharacteristicColumns)
{
    m_values.mode = 1;
    SRecordColumns columns;
    ASSERT_TRUE(m_rules.SetupRecordColumns(10, columns));
    EXPECT_EQ(columns.titles,
              (QStringList{"Группа", "Наименование", "ГОСТ; ТУ", "Обозначение документа",
                           "Формат документа", "ОКП", "Поставщик", "Вид изделия", "Масса", "Золото",
                           "Серебро", "Ток"}));
    EXPECT_EQ(columns.firstMetalColumn, 9);
    EXPECT_EQ(columns.firstTechColumn, 11);
    std::vector<SRecordRow> rows;
    bool bValuesFailed = true;
    ASSERT_TRUE(m_rules.ReadRecordRows(10, columns, rows, bValuesFailed));
    EXPECT_FALSE(bValuesFailed);
    ASSERT_EQ(rows.size(), 4u); // one row per record, КМ-3 without a supplier left out
    const auto row = [&](const char* szName) {
        const QUuid id = Record(QString::fromUtf8(szName));
        return *std::find_if(rows.begin(), rows.end(),
                             [&](const SRecordRow& r) { return r.id == id; });
    };
    EXPECT_EQ(row("КМ-2").texts,
              (QStringList{"Контактор", "КМ-2", "ГОСТ 2", "ТУ 16", "А4", "3426", "ЭлектроКомплект",
                           "Сборочные единицы", "1.500", "0.250", "0.500", "10 А"}));
    // No gold value; a kind without a name.
    EXPECT_EQ(row("КМ-10").texts,
              (QStringList{"Контактор", "КМ-10", "ГОСТ 10", "", "", "3427", "ЭлектроКомплект", "",
                           "0.250", "", "1.000", "2 А"}));
    EXPECT_FALSE(row("КМ-10").bAvailable);
    EXPECT_TRUE(row("КМ-2").bAvailable);

    // No common columns and no value columns: no columns, rows all the same.
    ASSERT_TRUE(m_rules.SetupRecordColumns(70, columns));
    EXPECT_TRUE(columns.titles.isEmpty());
    ASSERT_TRUE(m_rules.SetupRecordColumns(999, columns));
    EXPECT_TRUE(columns.titles.isEmpty());
    ASSERT_TRUE(m_rules.ReadRecordRows(999, columns, rows, bValuesFailed));
    EXPECT_TRUE(rows.empty());
}

TEST_P(SelMTRApparRulesTest, DocumentsOfTheTableComeFirstAndOpenFromPrivateFiles)
{
    std::vector<SReferenceDocument> docs;
    int nOfTable = 0;
    ASSERT_TRUE(m_rules.ReadDocuments(10, Record("КМ-2"), docs, nOfTable));
    ASSERT_EQ(docs.size(), 5u);
    EXPECT_EQ(nOfTable, 3);
    EXPECT_EQ(docs[0].sText, " * Каталог");
    EXPECT_EQ(docs[3].sText, "Паспорт");
    ASSERT_TRUE(m_rules.ReadDocuments(11, Record("КМ-2"), docs, nOfTable));
    EXPECT_EQ(nOfTable, 0);
    EXPECT_EQ(docs.size(), 2u);

    VXWin::CProcess::ClearOpenedDocuments();
    // The same document twice: two files, so a viewer holding the first is no obstacle.
    ASSERT_TRUE(m_rules.OpenDocument(4, false));
    ASSERT_TRUE(m_rules.OpenDocument(4, false));
    ASSERT_TRUE(m_rules.OpenDocument(3, true));
    EXPECT_FALSE(m_rules.OpenDocument(2, true)); // no file stored: nothing at all
    const QStringList opened = VXWin::CProcess::OpenedDocuments();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_NE(opened[0], opened[1]);
    const auto contents = [](const QString& sUrl) {
        QFile file(QUrl(sUrl).toLocalFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(contents(opened[0]), "%PDF-record-4");
    EXPECT_EQ(contents(opened[2]), "%PDF-table-3");
    const QFileInfo folder(QFileInfo(QUrl(opened[0]).toLocalFile()).path());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    EXPECT_TRUE(
        folder.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(SelMTRApparRulesTest, AnUnwritableDocumentFolderIsReported)
{
    const QString sFile = m_dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CSysSettings settings;
    settings.SetStringValue(CSysSettings::kTempFolder, sFile);
    settings.Save();
    VXWin::CProcess::ClearOpenedDocuments();
    EXPECT_FALSE(m_rules.OpenDocument(4, false));
    EXPECT_TRUE(VXWin::CProcess::OpenedDocuments().isEmpty());
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText,
              "Нельзя просмотреть информацию из БД!\r\n Возможно уже просматривается другая "
              "запись БД.");
}

TEST_P(SelMTRApparRulesTest, OkReadsClassNameAndDesignation)
{
    m_rules.ReadChosen(Record("КМ-2"));
    EXPECT_EQ(m_values.chosenClass, 1);
    EXPECT_EQ(m_values.chosenName, "КМ-2");
    EXPECT_EQ(m_values.chosenDesignation, "Контактор КМ-2 ГОСТ 2 ТУ 16 А4");
    m_rules.ReadChosen(Record("РП-21"));
    EXPECT_EQ(m_values.chosenDesignation, "Реле РП-21");
}

TEST_P(SelMTRApparRulesTest, AllowedRecordsAreThoseCarryingTheSymbols)
{
    m_symbols = {m_symbol1, m_symbol2};
    m_values.mode = 1;
    m_rules.CollectAllowedRecords();
    // КМ-3 carries both but has no supplier; РП-21 carries the first twice.
    EXPECT_EQ(m_rules.AllowedRecords(), (QSet<QUuid>{Record("КМ-2"), Record("РП-21")}));
    m_symbols.clear();
    m_rules.CollectAllowedRecords();
    EXPECT_EQ(m_rules.AllowedRecords().size(), 7); // every record of the mode's tables
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(SelMTRApparRulesTest, ShortListFiltersByAllSymbolsSortsByBytesAndDeletesWithDependents)
{
    // Table 1 of the short list.
    Exec(QStringLiteral("INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,"
                        "COLOR_IND) VALUES (1,2,?,1,3,0,0,0,-1)"),
         {QStringLiteral("Первая")});
    Exec(QStringLiteral("UPDATE RECORDS SET TABLE_ID = 1 WHERE TABLE_ID = 10"));
    Exec(QStringLiteral("UPDATE RECORDS SET GROUP_ = ? WHERE NAME = ?"),
         {QStringLiteral("контактор"), QStringLiteral("КМ_5")});
    std::vector<QUuid> symbols{m_symbol1, m_symbol2};
    CSelMTRApparLtRules rules(&m_db, &symbols);
    std::vector<SShortListRow> rows = rules.ReadRows(false);
    ASSERT_EQ(rows.size(), 2u); // КМ-10 has only the first symbol
    EXPECT_EQ(rows[0].sName, "КМ-2");
    EXPECT_EQ(rows[1].sName, "КМ-3");
    rows = rules.ReadRows(true);
    Names names;
    for (const SShortListRow& row : rows)
        names.push_back(row.sName);
    // Upper case before lower case; names by bytes, so "-1" before "-2".
    EXPECT_EQ(names, (Names{"КМ'7", "КМ-10", "КМ-2", "КМ-3", "КМ_5"}));
    EXPECT_EQ(rows[0].sGost, "");

    ASSERT_TRUE(rules.DeleteRecord(Record("КМ-2")));
    EXPECT_EQ(rules.ReadRows(true).size(), 4u);
    const QString sId = VX_DB::CGuidUtil::GuidToStr(Record("КМ-2"));
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM APPARATUS WHERE RECORD_ID = '%1'").arg(sId)), 0);
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM TEXTHELP WHERE RECORD_ID = '%1'").arg(sId)), 0);
    EXPECT_EQ(
        Count(QStringLiteral("SELECT COUNT(*) FROM METALVALUES WHERE RECORD_ID = '%1'").arg(sId)),
        0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM IMAGES")), 7);
}

INSTANTIATE_TEST_SUITE_P(Databases, SelMTRApparRulesTest, BothDatabases(), DatabaseName);

} // namespace
