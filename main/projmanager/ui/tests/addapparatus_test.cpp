#include "examples/componentdb/democomponentdb.h"
#include "libs/db/databasemng.h"
#include "main/compdb/ugodbsave.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/appdescription.h"
#include "main/projmanager/ui/tests/managerfixture.h"

#include <gtest/gtest.h>

namespace {

// The cabinet project with the demo's component database as the library's catalogue.
class AddApparatus : public ApparatusCommands
{
protected:
    void SetUp() override
    {
        ApparatusCommands::SetUp();
        // The cabinet's apparatus took their ids by hand; new ones come after them.
        while (m_pProject->GetIDCounter(11) <= 3)
            m_pProject->GetNewID(11);
        QString sError;
        const QString sPath = m_dir.filePath("components.db");
        ASSERT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
        CUGODBSave& holder = CUGODBSave::Instance();
        VX_DB::CDatabaseMng& db = holder.Database();
        db.Close();
        db.SetConnectionParam(VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                              VX_DB::DB_ACCESS);
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(DemoComponents::FillComponents(holder, sError)) << sError.toStdString();
    }
    void TearDown() override
    {
        CUGODBSave::Instance().Database().Close();
        ApparatusCommands::TearDown();
    }
};

} // namespace

TEST_F(AddApparatus, TheChosenApparatusGoesUnderTheSurfaceAndTheNextChoiceStartsThere)
{
    QStandardItem* pPanel = ItemOf(ItemOf(m_pFolder, "Шкаф"), "Панель");
    ASSERT_NE(pPanel, nullptr);
    m_pDlg->SelectItem(pPanel);
    const std::uint32_t nID = m_pProject->GetIDCounter(11);
    VXWin::CDialogService::QueueAnswer(
        {"Выбор типа изделия",
         {{"catalogue", "Комплектующие/Аппараты"}, {"record", "Контактор"}},
         {"ok"}});
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {{"designation", "KM1"}}, {"ok"}});
    m_pDlg->OnAddApparatus();
    for (const auto& run : VXWin::CDialogService::Shown())
        ASSERT_TRUE(run.sError.isEmpty())
            << run.sCaption.toStdString() << ": " << run.sError.toStdString();

    CApparatus* pMade = m_pProject->GetAppContainer().Find(nID);
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(m_pProject->GetIDCounter(11), nID + 1);
    EXPECT_EQ(pMade->m_nRelated, 1);
    EXPECT_EQ(pMade->GetBCO().GetCode(), "KM1");
    ASSERT_NE(pMade->GetDescription(), nullptr);
    EXPECT_EQ(pMade->GetDescription()->GetName(), "КМИ-11210 25А 230В 1НО");
    EXPECT_EQ(m_pProject->GetEComponents().FindApparatusSurface(pMade), m_pPanel);
    // Its item stands under the surface and is the selected one.
    EXPECT_EQ(Selected()->parent(), pPanel);
    EXPECT_EQ(CProjectTree::Kind(Selected()), 10);
    EXPECT_EQ(CProjectTree::Object(Selected()), pMade);
    EXPECT_EQ(m_pProject->GetPURefreshState().GetMode(), 1);
    const CProject::SCatalogueChoice chosen = m_pProject->LastCatalogueChoice();
    EXPECT_EQ(chosen.sPath, "/Комплектующие/Аппараты/");
    EXPECT_EQ(chosen.record, pMade->GetDescription()->GetGUID());

    // The next selection opens on the same table and record: OK alone takes it again. Cancelling
    // the properties then leaves nothing behind.
    m_pDlg->SelectItem(pPanel);
    VXWin::CDialogService::QueueAnswer({"Выбор типа изделия", {}, {"ok"}});
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {}, {"cancel"}});
    const std::size_t nCount = m_pProject->GetAppContainer().GetCount();
    m_pDlg->OnAddApparatus();
    EXPECT_EQ(m_pProject->GetAppContainer().GetCount(), nCount);
    EXPECT_EQ(m_pProject->LastCatalogueChoice().record, chosen.record);
    EXPECT_EQ(pPanel->rowCount(), 1);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}
