// The selection dialog and the short list offscreen, found by object name, on a seeded SQLite
// file; the selection dialog once more in batch mode through the dialog service.

#include "libs/db/guidutil.h"
#include "libs/shared/profile.h"
#include "main/compdb/ui/selmtrappar.h"
#include "main/compdb/ui/selmtrapparlt.h"
#include "main/compdb/ui/tests/compselfixture.h"
#include "main/controls/grid.h"
#include "platform/win/messagebox.h"
#include "platform/win/process.h"
#include "platform/win/ui/dialogservice.h"
#include "testing/findchild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

using VXTest::Find;
using VXWin::CDialogService;
using VXWin::CMessageBoxService;
using VXWin::EMsgResult;

namespace {

const QString kContactors = QStringLiteral("/Комплектующие/Аппараты/Контакторы/");

class SelMTRApparDialogTest : public CCompSelTest
{
protected:
    std::unique_ptr<CSelMTRAppar> Open(int nMode, const QString& sPath = kContactors,
                                       const std::vector<QUuid>* pSymbols = nullptr,
                                       bool bCheckAllowed = false)
    {
        auto pDialog = std::make_unique<CSelMTRAppar>(&m_db, pSymbols, nMode, bCheckAllowed);
        pDialog->m_values.catalogPath = sPath;
        pDialog->m_values.quantityEnabled = 1;
        return pDialog;
    }
    static QStringList Column(CSelMTRAppar& dialog, int nColumn)
    {
        auto* pList = Find<CListCtrlEx>(dialog, "record");
        QStringList texts;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            texts << pList->GetItemText(i, nColumn);
        return texts;
    }
    void Select(CSelMTRAppar& dialog, const char* szName)
    {
        ASSERT_TRUE(dialog.SelectRecordById(Record(QString::fromUtf8(szName)))) << szName;
    }
    static void SetChecked(QWidget& dialog, const char* szName, bool bOn)
    {
        auto* pCheck = Find<QCheckBox>(dialog, szName);
        if (pCheck->isChecked() != bOn)
            pCheck->click();
        ASSERT_EQ(pCheck->isChecked(), bOn) << szName;
    }
    static QStringList Children(QTreeView& tree, const QModelIndex& parent)
    {
        QStringList texts;
        for (int i = 0; i < tree.model()->rowCount(parent); ++i)
            texts << tree.model()->index(i, 0, parent).data().toString();
        return texts;
    }
};

TEST_P(SelMTRApparDialogTest, OkFollowsTheSelectedRecordAndFillsTheResults)
{
    auto pDialog = Open(1);
    pDialog->OnInitDialog();
    auto* pOk = Find<QPushButton>(*pDialog, "ok");
    EXPECT_EQ(pDialog->GetName(), kContactors);
    ASSERT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 4);
    EXPECT_FALSE(pOk->isEnabled());
    Select(*pDialog, "КМ-2");
    EXPECT_TRUE(pOk->isEnabled());
    Find<QSpinBox>(*pDialog, "quantity")->setValue(3);
    pOk->click();
    ASSERT_EQ(pDialog->result(), QDialog::Accepted);
    const SSelMTRApparValues& values = pDialog->m_values;
    EXPECT_EQ(values.chosenRecordId, Record("КМ-2"));
    EXPECT_EQ(values.recordId, Record("КМ-2"));
    EXPECT_EQ(values.chosenName, "КМ-2");
    EXPECT_EQ(values.chosenDesignation, "Контактор КМ-2 ГОСТ 2 ТУ 16 А4");
    EXPECT_EQ(values.chosenClass, 1);
    EXPECT_EQ(values.quantity, 3);
    EXPECT_EQ(pDialog->GetName(), kContactors);
}

TEST_P(SelMTRApparDialogTest, ARecordOutsideTheApplicabilityAsksFirst)
{
    auto pDialog = Open(1);
    pDialog->OnInitDialog();
    Select(*pDialog, "КМ-10");
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sCaption, "Вопрос");
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.startsWith(
        "Данное изделие не входит в применяемость вашего предприятия.\r\n"));
    EXPECT_TRUE(pDialog->m_values.chosenRecordId.isNull());
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(pDialog->m_values.chosenRecordId, Record("КМ-10"));
}

TEST_P(SelMTRApparDialogTest, ARecordWithoutThePlacedSymbolsIsRefused)
{
    const std::vector<QUuid> symbols{m_symbol1, m_symbol2};
    auto pDialog = Open(1, kContactors, &symbols, true);
    pDialog->OnInitDialog();
    // The symbol option off: every contactor is listed, but only КМ-2 carries both symbols.
    ASSERT_TRUE(Find<QCheckBox>(*pDialog, "bySymbols")->isEnabled());
    SetChecked(*pDialog, "bySymbols", false);
    ASSERT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 4);
    Select(*pDialog, "КМ_5");
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText,
              "Выбранная комплектующая не соответствует вставленному УГО!");
    Select(*pDialog, "КМ-2");
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    // With the option on only the records carrying the symbols are listed.
    auto pAgain = Open(1, kContactors, &symbols, true);
    pAgain->OnInitDialog();
    SetChecked(*pAgain, "bySymbols", true);
    EXPECT_EQ(Column(*pAgain, 1), QStringList{"КМ-2"});
}

// On SQLite only: a table held by keys cannot be dropped on Firebird.
class SelMTRApparFileDatabaseTest : public SelMTRApparDialogTest
{
};

TEST_P(SelMTRApparFileDatabaseTest, ADatabaseErrorWhileCollectingTheAllowedSetIsShown)
{
    Exec(QStringLiteral("DROP TABLE IMAGES"));
    const std::vector<QUuid> symbols{m_symbol1};
    CSelMTRAppar dialog(&m_db, &symbols, 1, true);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].eIcon, VXWin::EMsgIcon::Error);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.contains("IMAGES", Qt::CaseInsensitive));
}

TEST_P(SelMTRApparDialogTest, QuantityLiesBetween1And9999)
{
    auto pDialog = Open(1);
    pDialog->OnInitDialog();
    auto* pQuantity = Find<QSpinBox>(*pDialog, "quantity");
    EXPECT_TRUE(pQuantity->isEnabled());
    EXPECT_EQ(pQuantity->minimum(), 1);
    Select(*pDialog, "КМ-2");
    pQuantity->setValue(10000);
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    pQuantity->setValue(9999);
    Find<QPushButton>(*pDialog, "ok")->click();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(pDialog->m_values.quantity, 9999);

    // Without quantityEnabled the field stays off.
    CSelMTRAppar plain(&m_db, nullptr, 1, false);
    plain.OnInitDialog();
    EXPECT_FALSE(Find<QSpinBox>(plain, "quantity")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(plain, "quantityLabel")->isEnabled());
}

TEST_P(SelMTRApparDialogTest, TableDocumentsComeFirstAndOpenByTheirTable)
{
    auto pDialog = Open(1);
    pDialog->OnInitDialog();
    Select(*pDialog, "КМ-2");
    auto* pGrid = Find<CGrid>(*pDialog, "documents");
    ASSERT_EQ(pGrid->GetRowCount(), 5);
    EXPECT_EQ(pGrid->GetCellText(0, 0), " * Каталог");
    EXPECT_EQ(pGrid->GetCellText(2, 0), " * Сертификат");
    EXPECT_EQ(pGrid->GetCellText(3, 0), "Паспорт");
    EXPECT_EQ(pGrid->GetCellText(4, 1), "Просмотр");
    auto* pView = Find<QPushButton>(*pDialog, "view");
    EXPECT_FALSE(pView->isEnabled());
    VXWin::CProcess::ClearOpenedDocuments();
    pGrid->SelectRow(2);
    EXPECT_TRUE(pView->isEnabled());
    pDialog->OpenDocument();
    pGrid->SelectRow(3);
    pDialog->OpenDocument();
    const QStringList opened = VXWin::CProcess::OpenedDocuments();
    ASSERT_EQ(opened.size(), 2);
    QFile table(QUrl(opened[0]).toLocalFile());
    QFile record(QUrl(opened[1]).toLocalFile());
    ASSERT_TRUE(table.open(QIODevice::ReadOnly) && record.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll(), "%PDF-table-3");
    EXPECT_EQ(record.readAll(), "%PDF-record-4");
    // A record of a table without documents lists its own only.
    pDialog->SelectCatalogPath(QStringLiteral("/Комплектующие/Аппараты/Реле/"));
    EXPECT_EQ(pGrid->GetRowCount(), 0);
    ASSERT_TRUE(pDialog->SelectRecordById(Record("РП-21")));
    EXPECT_EQ(pGrid->GetRowCount(), 0);
}

TEST_P(SelMTRApparDialogTest, RowsSortNaturallyAndWidthsAreSharedByTitle)
{
    VX_Shared::Profile()->WriteProfileString("SaveSettingForSelMTRAppar", "SortColumn",
                                             QStringLiteral("Наименование"));
    auto pDialog = Open(1);
    pDialog->OnInitDialog();
    EXPECT_EQ(Column(*pDialog, 1), (QStringList{"КМ'7", "КМ-2", "КМ-10", "КМ_5"}));
    // Metal columns sort naturally too: 0.250 before 1.000, empty first.
    auto* pList = Find<CListCtrlEx>(*pDialog, "record");
    pList->Sort(10, true);
    EXPECT_EQ(Column(*pDialog, 10), (QStringList{"", "", "0.500", "1.000"}));
    pList->header()->resizeSection(1, 177); // a divider drag saves the widths
    EXPECT_EQ(VX_Shared::Profile()->GetProfileInt("SaveSettingForSelMTRAppar",
                                                  QStringLiteral("Наименование"), 0),
              177);
    pDialog->SelectCatalogPath(QStringLiteral("/Комплектующие/Аппараты/Реле/"));
    ASSERT_EQ(pList->columnCount(), 1);
    EXPECT_EQ(pList->headerItem()->text(0), "Наименование");
    EXPECT_EQ(pList->columnWidth(0), 177);
}

TEST_P(SelMTRApparDialogTest, PathsAndRecordsThatDoNotExistSelectNothing)
{
    auto pDialog = Open(1, QStringLiteral("/Комплектующие/Нет такого/Контакторы/"));
    pDialog->m_values.recordId = Record("РП-21");
    pDialog->OnInitDialog();
    EXPECT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 0);
    // A path without its trailing "/" stops at the section: no records.
    EXPECT_TRUE(pDialog->SelectCatalogPath(QStringLiteral("/Комплектующие/Аппараты/Контакторы")));
    EXPECT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 0);
    // The caller's record was forgotten with the first selection.
    EXPECT_TRUE(pDialog->SelectCatalogPath(kContactors));
    EXPECT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 4);
    EXPECT_TRUE(Find<CListCtrlEx>(*pDialog, "record")->selectedItems().isEmpty());
    EXPECT_TRUE(pDialog->m_values.recordId.isNull());
}

TEST_P(SelMTRApparDialogTest, SectionsWithoutMatchingTablesKeepTheirPlaceholder)
{
    auto pDialog = Open(2, QString());
    pDialog->m_values.wireCompare = QStringLiteral(">=");
    pDialog->m_values.wireCount = 10;
    pDialog->OnInitDialog();
    auto* pTree = Find<QTreeView>(*pDialog, "catalogue");
    auto* pHide = Find<QCheckBox>(*pDialog, "hideEmpty");
    ASSERT_TRUE(pHide->isEnabled());
    SetChecked(*pDialog, "hideEmpty", false);
    ASSERT_EQ(Children(*pTree, {}), QStringList{"Комплектующие"});
    const QModelIndex root = pTree->model()->index(0, 0);
    EXPECT_EQ(Children(*pTree, root), QStringList{"1"});
    pTree->expand(root);
    ASSERT_EQ(Children(*pTree, root), QStringList{"Кабели и провода"});
    const QModelIndex cables = pTree->model()->index(0, 0, root);
    pTree->expand(cables);
    EXPECT_EQ(Children(*pTree, cables),
              QStringList{"Нет элементов, удовлетворяющих условиям поиска"});
    // Hiding sections lists only what meets the count: nothing.
    pHide->click();
    EXPECT_TRUE(Children(*pTree, {}).isEmpty());
}

TEST_P(SelMTRApparDialogTest, TypingAFilterHidesSectionsUntilItIsCleared)
{
    auto pDialog = Open(1, QString());
    pDialog->m_values.minClampCount = 3;
    pDialog->OnInitDialog();
    SetChecked(*pDialog, "bySymbols", false); // the symbols would lift the clamp count
    auto* pHide = Find<QCheckBox>(*pDialog, "hideEmpty");
    ASSERT_TRUE(pHide->isEnabled());
    SetChecked(*pDialog, "hideEmpty", false);
    auto* pName = Find<QComboBox>(*pDialog, "nameFilter");
    pDialog->OnFilterTextChanged(kFilterName, QStringLiteral("КМ"));
    pDialog->OnFilterCloseUp(kFilterName);
    EXPECT_FALSE(pHide->isEnabled());
    EXPECT_TRUE(pHide->isChecked());
    EXPECT_TRUE(pDialog->SelectCatalogPath(kContactors));
    EXPECT_EQ(Column(*pDialog, 1).size(), 2); // КМ-2 and КМ-10 meet the clamp count
    // Other fields now offer only the values of matching records.
    EXPECT_EQ(Find<QComboBox>(*pDialog, "okpFilter")->count(), 2);
    pName->setEditText(QString());
    pDialog->OnFilterCloseUp(kFilterName);
    EXPECT_TRUE(pHide->isEnabled());
    EXPECT_FALSE(pHide->isChecked());
}

TEST_P(SelMTRApparDialogTest, JumpersWithoutAContactCountListNothing)
{
    auto pDialog = Open(0x22, QStringLiteral("/Комплектующие/Прочее/Перемычки/"));
    pDialog->m_values.contactCount = 0;
    pDialog->OnInitDialog();
    auto* pContacts = Find<QCheckBox>(*pDialog, "contactFilter");
    ASSERT_TRUE(pContacts->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(*pDialog, "contactCompare")->isEnabled());
    EXPECT_EQ(Column(*pDialog, 1).size(), 2);
    pContacts->click();
    EXPECT_TRUE(Find<QComboBox>(*pDialog, "contactCompare")->isEnabled());
    EXPECT_EQ(Find<CListCtrlEx>(*pDialog, "record")->GetItemCount(), 0);
    Find<QLineEdit>(*pDialog, "contactCount")->setText(QStringLiteral("5"));
    pDialog->SelectCatalogPath(QStringLiteral("/Комплектующие/Прочее/Перемычки/"));
    EXPECT_EQ(Column(*pDialog, 1), QStringList{"Перемычка 2"});
}

TEST_P(SelMTRApparDialogTest, BatchModeAnswersFromTheScript)
{
    CDialogService::QueueAnswer(
        {QStringLiteral("Выбор типа изделия"),
         {{QStringLiteral("catalogue"), QStringLiteral("Комплектующие/Аппараты/Реле")},
          {QStringLiteral("record"), QStringLiteral("РП-16")},
          {QStringLiteral("quantity"), QStringLiteral("2")}},
         {QStringLiteral("ok")}});
    CSelMTRAppar dialog(&m_db, nullptr, 1, false);
    dialog.m_values.quantityEnabled = 1;
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.m_values.chosenRecordId, Record("РП-16"));
    EXPECT_EQ(dialog.m_values.quantity, 2);
    EXPECT_EQ(dialog.GetName(), "/Комплектующие/Аппараты/Реле/");
    ASSERT_EQ(CDialogService::Shown().size(), 1u);
    EXPECT_TRUE(CDialogService::Shown()[0].sError.isEmpty())
        << CDialogService::Shown()[0].sError.toStdString();

    // The same OK rules: a row outside the applicability asked about and refused.
    CDialogService::QueueAnswer(
        {QStringLiteral("Выбор типа изделия"),
         {{QStringLiteral("catalogue"), QStringLiteral("Комплектующие/Аппараты/Контакторы")},
          {QStringLiteral("record"), QStringLiteral("Контактор")}},
         {QStringLiteral("ok")}});
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    VX_Shared::Profile()->WriteProfileString("SaveSettingForSelMTRAppar", "SortColumn",
                                             QStringLiteral("ОКП"));
    VX_Shared::Profile()->WriteProfileInt("SaveSettingForSelMTRAppar", "SortOrder", 0);
    CSelMTRAppar refused(&m_db, nullptr, 1, false);
    EXPECT_EQ(refused.DoModal(), 2); // КМ-10, the highest code, is not applicable
    EXPECT_EQ(CMessageBoxService::Shown().size(), 1u);
}

class SelMTRApparLtTest : public CCompSelTest
{
protected:
    void SetUp() override
    {
        CCompSelTest::SetUp();
        Exec(QStringLiteral("INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,"
                            "UNIT,COLOR_IND) VALUES (1,2,?,1,3,0,0,0,-1)"),
             {QStringLiteral("Первая")});
        Exec(QStringLiteral("UPDATE RECORDS SET TABLE_ID = 1 WHERE TABLE_ID = 10"));
        Exec(QStringLiteral("UPDATE RECORDS SET GROUP_ = ? WHERE NAME = ?"),
             {QStringLiteral("контактор"), QStringLiteral("КМ-3")});
    }
    static QStringList Names(CSelMTRApparLt& dialog)
    {
        auto* pList = Find<CListCtrlEx>(dialog, "records");
        QStringList names;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            names << pList->GetItemText(i, 1);
        return names;
    }
    std::vector<QUuid> m_filter;
};

TEST_P(SelMTRApparLtTest, TwoSymbolsShowAllAndByteOrder)
{
    m_filter = {m_symbol1, m_symbol2};
    CSelMTRApparLt dialog(&m_db);
    dialog.symbolFilter = &m_filter;
    dialog.OnInitDialog();
    EXPECT_EQ(Names(dialog), (QStringList{"КМ-2", "КМ-3"}));
    Find<QCheckBox>(dialog, "showAll")->click();
    // Group "Контактор" before "контактор"; names by their bytes.
    EXPECT_EQ(Names(dialog), (QStringList{"КМ'7", "КМ-10", "КМ-2", "КМ_5", "КМ-3"}));
    auto* pOk = Find<QPushButton>(dialog, "ok");
    EXPECT_FALSE(pOk->isEnabled());
    dialog.accept(); // nothing selected: stays open
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    auto* pList = Find<CListCtrlEx>(dialog, "records");
    pList->setCurrentItem(pList->topLevelItem(2));
    EXPECT_TRUE(pOk->isEnabled());
    pOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedRecordId, Record("КМ-2"));

    // Without symbols the check box changes nothing.
    CSelMTRApparLt all(&m_db);
    all.OnInitDialog();
    EXPECT_EQ(Names(all).size(), 5);
    all.reject();
    EXPECT_TRUE(all.selectedRecordId.isNull());
}

TEST_P(SelMTRApparLtTest, DeleteAsksAndTakesTheDependentRowsAlong)
{
    CSelMTRApparLt dialog(&m_db);
    dialog.OnInitDialog();
    auto* pList = Find<CListCtrlEx>(dialog, "records");
    pList->setCurrentItem(pList->topLevelItem(2)); // КМ-2
    auto* pDelete = Find<QPushButton>(dialog, "delete");
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    pDelete->click();
    EXPECT_EQ(Names(dialog).size(), 5);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText,
              "Вы действительно хотите удалить эту запись из БД?");
    EXPECT_EQ(CMessageBoxService::Shown()[0].sCaption, "Подтверждение");
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    pDelete->click();
    EXPECT_EQ(Names(dialog), (QStringList{"КМ'7", "КМ-10", "КМ_5", "КМ-3"}));
    const QString sId = VX_DB::CGuidUtil::GuidToStr(Record("КМ-2"));
    for (const char* szTable : {"APPARATUS", "TEXTHELP", "METALVALUES", "TECHVALUES"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RECORD_ID = '%2'")
                            .arg(QLatin1String(szTable), sId)),
                  0)
            << szTable;
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM IMAGES")), 7);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PARTS")), 5);
}

INSTANTIATE_TEST_SUITE_P(Databases, SelMTRApparDialogTest, BothDatabases(), DatabaseName);
INSTANTIATE_TEST_SUITE_P(Databases, SelMTRApparLtTest, BothDatabases(), DatabaseName);
INSTANTIATE_TEST_SUITE_P(Databases, SelMTRApparFileDatabaseTest,
                         ::testing::Values(VX_DB::DB_ACCESS), DatabaseName);

} // namespace
