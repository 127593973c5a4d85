#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/projmanager/titleblock.h"
#include "main/projmanager/ui/documentproperty.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QTableWidget>

namespace {

using D = CDocumentBase;

QStringList Strings(const QByteArray& bytes)
{
    imemstream in(bytes);
    QStringList strings;
    for (QString s; !ReadString(in, s).fail(); s.clear())
        strings << s;
    return strings;
}

QByteArray Record(const QStringList& strings)
{
    omemstream out;
    for (const QString& s : strings)
        WriteString(out, s);
    return out.bytes();
}

} // namespace

TEST(TitleBlock, DateTextsOutOfRangeAreNotDates)
{
    const struct
    {
        const char* szText;
        QDate date;
    } cases[] = {
        {"06.05.24", QDate(2024, 5, 6)},
        {"6.5.2024", QDate(2024, 5, 6)},
        {"31.12.99", QDate(2099, 12, 31)},
        {"01.01.1900", QDate(1900, 1, 1)},
        {"32.01.24", QDate()},
        {"00.01.24", QDate()},
        {"01.13.24", QDate()},
        {"29.02.23", QDate()},
        {"01.01.1899", QDate()},
        {"01.01", QDate()},
        {"", QDate()},
        {"аа.01.24", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PMTitleBlock::ParseDate(QString::fromUtf8(c.szText)), c.date) << c.szText;
}

TEST(TitleBlock, WrittenBlanksAndTheInscriptionTable)
{
    PMTitleBlock::SValues values;
    values.date = QDate(2024, 5, 6);
    omemstream out;
    PMTitleBlock::Write(out, values, 0);
    QStringList expected(14, QStringLiteral(" "));
    expected << "06.05.24";
    EXPECT_EQ(Strings(out.bytes()), expected);

    values.Text(D::kDesignation) = "";
    omemstream table;
    PMTitleBlock::Write(table, values, PMTitleBlock::kInscriptionTable);
    EXPECT_EQ(Strings(table.bytes()), QStringList({"06.05.24", "06.05.24", ""}));

    PMTitleBlock::SValues read;
    read.date = QDate(2020, 1, 1);
    imemstream in(Record({"01.02.03", "07.08.21", "ТН.1"}));
    PMTitleBlock::Read(in, read, PMTitleBlock::kInscriptionTable);
    EXPECT_EQ(read.Text(D::kDesignation), "ТН.1");
    EXPECT_EQ(read.date, QDate(2021, 8, 7));
}

TEST(TitleBlock, ReadKeepsTheOldDateForABadOne)
{
    QStringList record(15, QString());
    record[0] = "Стенд";
    record[2] = "АБВ.001";
    record[8] = "Петров"; // developer
    for (const char* szDate : {"31.13.24", "15.06", "01.01.1800"}) {
        record[14] = QString::fromLatin1(szDate);
        PMTitleBlock::SValues values;
        values.date = QDate(2022, 3, 4);
        imemstream in(Record(record));
        PMTitleBlock::Read(in, values, 0);
        EXPECT_EQ(values.date, QDate(2022, 3, 4)) << szDate;
        EXPECT_EQ(values.Text(D::kProductName), "Стенд");
        EXPECT_EQ(values.Text(D::kDesignation), "АБВ.001");
        EXPECT_EQ(values.Text(D::kDeveloper), "Петров");
    }
}

TEST(DocumentProperty, RefusesToBeCreatedWithoutAKnownDocumentOrASheet)
{
    EXPECT_FALSE(CPM_DocumentProperty({}).IsCreated());
}

TEST(SelectControl, OnlyTheFreeLinesRoleIsEditableAndOkTakesTheCells)
{
    CSelectControl dialog({"Согласовал", {"Иванов", "Петров", "Сидоров", "Кузнецов", "Смирнов"}});
    QTableWidget* pGrid = dialog.Grid();
    ASSERT_EQ(pGrid->rowCount(), 5);
    EXPECT_EQ(pGrid->horizontalHeaderItem(0)->text(), "Контролеры");
    EXPECT_EQ(pGrid->horizontalHeaderItem(1)->text(), "Фамилии");
    EXPECT_EQ(pGrid->item(0, 0)->text(), "Проверил");
    EXPECT_EQ(pGrid->item(2, 0)->text(), "Согласовал");
    EXPECT_EQ(pGrid->item(4, 0)->text(), "Утверждаю");
    for (int nRow = 0; nRow < 5; ++nRow) {
        EXPECT_EQ(bool(pGrid->item(nRow, 0)->flags() & Qt::ItemIsEditable), nRow == 2) << nRow;
        EXPECT_TRUE(pGrid->item(nRow, 1)->flags() & Qt::ItemIsEditable) << nRow;
    }
    pGrid->item(2, 0)->setText("Принял");
    pGrid->item(3, 1)->setText("Орлов");
    EXPECT_EQ(VXWin::CDialogService::Answer(dialog, {"Контролеры", {}, {"ok"}}), "");
    EXPECT_EQ(dialog.Signatures().sFreeCaption, "Принял");
    EXPECT_EQ(dialog.Signatures().names[3], "Орлов");
    EXPECT_EQ(dialog.Signatures().names[0], "Иванов");
}
