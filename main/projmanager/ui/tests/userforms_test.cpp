#include "libs/db/guidutil.h"
#include "libs/report/reportform.h"
#include "main/items/tests/catalogue.h"
#include "main/project/project.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/ui/selecttypedocument.h"
#include "main/settings/settingstable.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// The component database holds two user report forms; "Ведомость" has three data sections of
// which only the second filters, on a surface view, a document view and a view of another kind.
class UserForms : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The form passes through a file in the temporary folder: this test's own.
        m_sOldTemp = GetStringSetting(kTempFolderSetting);
        WriteStringSetting(kTempFolderSetting, m_temp.path());
        Exec("INSERT INTO REPORT_CATALOG (ID, PARENT_ID, NAME, NUMBER_) VALUES (0, 0, 'Формы', 0)");
        AddForm(m_other, "Акт", Form({}));
        AddForm(m_list, "Ведомость", Form({120, 500, 300}));
    }
    void TearDown() override
    {
        WriteStringSetting(kTempFolderSetting, m_sOldTemp);
        CatalogueTest::TearDown();
    }
    static QByteArray Form(std::initializer_list<VX_Report::DataType> filtered)
    {
        VX_Report::CReportForm form;
        for (int nSection = 0; nSection < 3; ++nSection) {
            auto pSection = std::make_unique<VX_Report::CDataSection>(
                QStringLiteral("Раздел%1").arg(nSection + 1));
            if (nSection == 1) {
                std::uint32_t nView = 0;
                for (const VX_Report::DataType nType : filtered) {
                    auto pView = std::make_unique<VX_Report::CDataView>();
                    pView->m_nDataType = nType;
                    pSection->m_DataViews.Add(std::move(pView));
                    auto pFilter = std::make_unique<VX_Report::CDataFilter>();
                    pFilter->m_nDataView = nView++;
                    pSection->m_DataFilters.Add(std::move(pFilter));
                }
            }
            form.m_DataSections.Add(std::move(pSection));
        }
        QTemporaryDir dir;
        const QString sPath = dir.filePath("form.xml");
        form.SaveFile(sPath);
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void AddForm(const QUuid& id, const QString& sName, const QByteArray& xml)
    {
        Exec("INSERT INTO REPORT_FORMS (ID, NAME, XML_FILE, CATALOG_ID, NUMBER_) VALUES (?, ?, ?, "
             "0, 0)",
             {VX_DB::CGuidUtil::GuidToStr(id), sName, xml});
    }

    static constexpr int kTempFolderSetting = 7;
    QTemporaryDir m_temp;
    QString m_sOldTemp;
    const QUuid m_list =
        QUuid::fromString(QStringLiteral("{10000000-0000-4000-8000-000000000001}"));
    const QUuid m_other =
        QUuid::fromString(QStringLiteral("{20000000-0000-4000-8000-000000000002}"));
};

} // namespace

TEST_F(UserForms, AFormOffersItsFilteredSectionsChoices)
{
    CProject project;
    CSelectTypeDocument dialog(&project);
    dialog.findChild<QTabBar*>("tabs")->setCurrentIndex(1);
    ASSERT_EQ(dialog.List()->count(), 2);
    // By name; the first form has no filters: nothing to choose, OK by the list.
    EXPECT_EQ(dialog.List()->item(0)->text(), "Акт");
    EXPECT_EQ(dialog.FilterTree().Model().rowCount(), 0);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    dialog.List()->setCurrentRow(1);
    const auto& params = dialog.FilterTree().Params();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0]->m_nSection, 1u);
    EXPECT_EQ(params[0]->m_sName, "Раздел2");
    EXPECT_TRUE(params[0]->HasKey(0));
    EXPECT_EQ(params[0]->GetTag(6), 0u);
    EXPECT_TRUE(params[0]->HasKey(6));
    EXPECT_EQ(params[0]->GetTag(2), 1u);
    EXPECT_FALSE(params[0]->HasKey(4));
    // One section: no "Раздел" node; the whole project is on.
    QStandardItemModel& objects = dialog.FilterTree().Model();
    ASSERT_EQ(objects.rowCount(), 3);
    EXPECT_EQ(objects.item(0)->text(), "Весь проект");
    EXPECT_EQ(objects.item(1)->text(), "Выбрать документ");
    EXPECT_EQ(objects.item(2)->text(), "Выбрать поверхность");

    dialog.accept();
    EXPECT_EQ(dialog.DocumentType(), 31);
    EXPECT_EQ(dialog.FormID(), m_list);
    EXPECT_EQ(dialog.FormName(), "Ведомость");
    const auto chosen = dialog.Chosen(CFilterTreeCtrl::kProjectItem);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].nSection, 1u);
}
