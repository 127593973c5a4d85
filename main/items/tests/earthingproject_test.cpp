#include "main/symbols/tests/earthingfixture.h"

#include "main/items/bobushkacontainer.h"
#include "main/items/coaxialcontainer.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/settings/settingstable.h"
#include "main/symbols/plankacontainer.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class EarthingProjectTest : public EarthingFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_sOldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
        QDir().mkpath(m_dir.filePath("work"));
        WriteStringSetting(kTemporaryFolderSetting, m_dir.filePath("work") + '/');
        EarthingFixture::SetUp();
    }
    void TearDown() override
    {
        EarthingFixture::TearDown();
        qputenv("XDG_STATE_HOME", m_sOldState);
    }

    static constexpr int kTemporaryFolderSetting = 7;
    QTemporaryDir m_dir;
    QByteArray m_sOldState;
};

TEST_F(EarthingProjectTest, BarsBossesAndCoaxialMarksSurviveTheProjectFile)
{
    CPlanka* pBar =
        m_project.GetPlankaContainer().Create(m_pDoc, m_pSheet, CDPoint(100, 50), CDPoint(120, 50));
    CBobushka* pBoss = m_project.GetBobushkaContainer().Create(m_pDoc, m_pSheet, CDPoint(60, 60));
    m_project.GetCoaxialContainer().Create(m_pDoc, m_pCircuit, CDPoint(10.004, 20.006));
    ASSERT_NE(pBoss, nullptr);

    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, m_dir.filePath("Щит.vxp"), reopened));
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();

    CUGOBase* pBarRead = reopened.GetUGOContainer().FindSymbol(CPlanka::kKindIndex, pBar->GetID());
    ASSERT_NE(pBarRead, nullptr);
    EXPECT_EQ(pBarRead->GetSymbolType(), CUGOBase::kEarthingBar);
    EXPECT_EQ(static_cast<CPlanka*>(pBarRead)->GetConnectionPoints().size(), 3u);
    CUGOBase* pBossRead =
        reopened.GetUGOContainer().FindSymbol(CBobushka::kKindIndex, pBoss->GetID());
    ASSERT_NE(pBossRead, nullptr);
    EXPECT_TRUE(pBossRead->GetClampPoint(10001).Coincides(CDPoint(60, 60)));
    ASSERT_NE(reopened.GetMacroObject(1, CCoaxial::kKindIndex), nullptr);
    EXPECT_NE(pBossRead->GetSheet(), nullptr);
    EXPECT_EQ(pBossRead->GetSheet()->GetID(), m_pSheet->GetID());

    omemstream model;
    m_project.Save(model);
    omemstream again;
    reopened.Save(again);
    EXPECT_EQ(again.bytes(), model.bytes());
    reopened.GetProjectFile().Clear();
}

} // namespace
