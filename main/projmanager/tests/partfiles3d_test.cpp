#include "main/projmanager/partfiles3d.h"

#include "main/entry/host/tests/hosttesting.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PartFiles3D : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseTestHostDocuments();
        m_pAssembly = TestHost().AddDocument(Draxon::EDocKind::Assembly3D);
        ASSERT_NE(m_pAssembly, nullptr);
    }
    void TearDown() override { CloseTestHostDocuments(); }

    QString Write(const QString& sName, const QByteArray& content = "деталь")
    {
        const QString sPath = m_dir.filePath(sName);
        QDir().mkpath(QFileInfo(sPath).path());
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return sPath;
    }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
    Draxon::IDocument* m_pAssembly = nullptr;
};

} // namespace

TEST(PartFileNames, TheLoadCopyAndTheTitleFollowTheLastSeparatorAndDot)
{
    const struct
    {
        const char* szPath;
        const char* szCopy;
        const char* szTitle;
    } cases[] = {
        {"/d/Вал.prt", "/d/Вал 3D-сборка.axq", "Вал"},
        {"C:\\d\\Вал.v2.prt", "C:\\d\\Вал.v2 3D-сборка.axq", "Вал.v2"},
        {"/d.x/Вал", "/d.x/Вал 3D-сборка.axq", "Вал"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PM3D::LoadCopyPath(QString::fromUtf8(c.szPath)), QString::fromUtf8(c.szCopy));
        EXPECT_EQ(PM3D::FileTitle(QString::fromUtf8(c.szPath)), QString::fromUtf8(c.szTitle));
    }
}

TEST_F(PartFiles3D, EachTitleIsCollectedOnceAfterItsPartWasLoadedFromACopy)
{
    const QString sShaft = Write("Вал.prt");
    const QString sOtherShaft = Write("old/Вал.prt");
    const QString sBody = Write("Корпус.prt");
    Draxon::IPart3D* pShaft = m_pAssembly->AddPart(sShaft, false);
    Draxon::IPart3D* pOther = m_pAssembly->AddPart(sOtherShaft, false);
    m_pAssembly->AddPart(m_dir.filePath("Болт.prt"), true); // a library part: no file here
    Draxon::IPart3D* pBody = m_pAssembly->AddPart(sBody, false);
    QStringList pending;
    QStringList names{"Корпус"}; // named by an earlier assembly
    PM3D::CollectPartFiles(*m_pAssembly, pending, names);
    EXPECT_EQ(pending, QStringList({QString(), sShaft}));
    EXPECT_EQ(names, QStringList({"Корпус", "Вал"}));
    for (Draxon::IPart3D* pPart : {pShaft, pOther, pBody})
        EXPECT_TRUE(pPart->IsLoaded());
    // The parts keep their own files; the copies are gone.
    EXPECT_EQ(pShaft->FilePath(), sShaft);
    EXPECT_EQ(Files(), QStringList({"Вал.prt", "Корпус.prt"}));
}

TEST_F(PartFiles3D, AFileInTheCopysPlaceStaysAndAFailedLoadLeavesNoCopy)
{
    const QString sShaft = Write("Вал.prt", "вал");
    Write("Вал 3D-сборка.axq", "чужой файл");
    m_pAssembly->AddPart(sShaft, false);
    QStringList pending;
    QStringList names;
    PM3D::CollectPartFiles(*m_pAssembly, pending, names);
    EXPECT_TRUE(m_pAssembly->Part(0)->IsLoaded());
    QFile kept(m_dir.filePath("Вал 3D-сборка.axq"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("чужой файл"));

    // A part whose file is gone ends the collection with the host's error.
    Draxon::IDocument* pBroken = TestHost().AddDocument(Draxon::EDocKind::Assembly3D);
    pBroken->AddPart(m_dir.filePath("Крышка.prt"), false);
    pending.clear();
    EXPECT_THROW(PM3D::CollectPartFiles(*pBroken, pending, names), CVXError);
    EXPECT_FALSE(QFile::exists(m_dir.filePath("Крышка 3D-сборка.axq")));
    EXPECT_EQ(pending, QStringList{QString()});
}
