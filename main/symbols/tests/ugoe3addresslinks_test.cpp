#include "main/symbols/tests/placedsymbolfixture.h"

#include "main/settings/settingstable.h"
#include "platform/win/batchmode.h"
#include "platform/win/process.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Part symbols of the composite apparatus K1 and K2 (clamp 1 is 13, clamp 2 is 14); the links
// of K2's clamps are spoiled by the tests; clamp 1 of both is joined by one net. Logs go into
// the private folder below the test's own folder and are recorded, not shown.
class AddressLinkRepairTest : public CompositeApparatusFixture
{
protected:
    void SetUp() override
    {
        AddField(QStringLiteral("АС1"), QStringLiteral("Адресная ссылка"), 1, CDPoint(0, -3));
        AddField(QStringLiteral("АС2"), QStringLiteral("Адресная ссылка"), 2, CDPoint(10, -3));
        CompositeApparatusFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
        m_bBatch = VXWin::IsBatchMode();
        VXWin::SetBatchMode(true);
        VXWin::CProcess::ClearOpenedDocuments();
        m_project.SetName(QStringLiteral("Схема"));
        m_pImage->m_ClampReferences.pop_back(); // clamp 2 shows 14 alone
        m_pPart = Bound(1, CDPoint(0, 0));
        CAppContainer& apparatus = m_project.GetAppContainer();
        CApparatus* pOther =
            apparatus.Add(CApparatus(10, m_pApparatus->GetDescription(), &apparatus));
        pOther->SetBCO(Designation("K2"));
        m_pOther = AddSymbol(2, CDPoint(0, 50), "K2", {});
        m_pOther->SetApparatus(pOther, m_pImage, false);
        m_pNet = Join(1);
    }
    void TearDown() override
    {
        VXWin::CProcess::ClearOpenedDocuments();
        VXWin::SetBatchMode(m_bBatch);
        qputenv("XDG_STATE_HOME", m_oldState);
        CompositeApparatusFixture::TearDown();
    }

    CPU* Join(std::int32_t nClamp)
    {
        CPU* pNet = AddLine(m_pOther->GetClampPoint(nClamp), m_pPart->GetClampPoint(nClamp));
        m_pPart->ConnectClampsToLines(m_pDoc);
        m_pOther->ConnectClampsToLines(m_pDoc);
        return pNet;
    }
    void SetLink(const char* pszField, const QString& sText)
    {
        m_pOther->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, pszField, sText, false);
    }
    QString Link(const char* pszField)
    {
        return m_pOther->GetHolder().FindValue(pszField)->GetText();
    }
    // The files asked to be opened, as local paths.
    static QStringList Opened()
    {
        QStringList paths;
        for (const QString& sUrl : VXWin::CProcess::OpenedDocuments())
            paths << QUrl(sUrl).toLocalFile();
        return paths;
    }
    static QString Read(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString PrivateFolder() const { return m_dir.filePath("state/voltrix"); }

    QTemporaryDir m_dir;
    QByteArray m_oldState;
    bool m_bBatch = false;
    CUGOE3* m_pPart = nullptr;
    CUGOE3* m_pOther = nullptr;
    CPU* m_pNet = nullptr;
};

const QString kSlashes(74, '/');
const QString kDashes = "\n// " + QString(71, '-');

} // namespace

TEST_F(AddressLinkRepairTest, SymbolsOnANetAreFoundThroughTheirImageClamps)
{
    EXPECT_EQ(m_project.GetUGOE3Container().GetSymbolsOnNet(*m_pNet),
              (std::vector<CUGOE3*>{m_pPart, m_pOther}));
    CPU* pSecond = Join(2);
    EXPECT_EQ(m_project.GetUGOE3Container().GetSymbolsOnNet(*pSecond),
              (std::vector<CUGOE3*>{m_pPart, m_pOther}));
    EXPECT_TRUE(m_project.GetUGOE3Container().GetSymbolsOnNet(CPU(nullptr, 999999)).empty());
}

TEST_F(AddressLinkRepairTest, OnlyLinksNamingThePartWithMoreAroundItAreRewritten)
{
    struct Case
    {
        const char* pszLink;
        const char* pszAfter;
    };
    for (const Case& c : {Case{"", ""}, Case{"K1", "K1"}, Case{"X", "X"},
                          Case{"K1:13", "K1:13"}, // names the clamp already: no change
                          Case{"см. K1 (ст.)", "K1:13"}}) {
        SetLink("АС1", c.pszLink);
        VXWin::CProcess::ClearOpenedDocuments();
        m_project.GetUGOE3Container().RepairAddressLinks();
        EXPECT_EQ(Link("АС1"), c.pszAfter) << c.pszLink;
        const bool bChanged = QString(c.pszLink) != c.pszAfter;
        EXPECT_EQ(m_project.GetUGOE3Container().GetAddressLinkLog().size(), bChanged ? 1u : 0u)
            << c.pszLink;
        EXPECT_EQ(Opened().size(), bChanged ? 1 : 0) << c.pszLink;
    }
    EXPECT_EQ(m_pOther->GetHolder().FindValue("АС1")->GetKind(),
              CTextFieldValueDB::KIND_ADDRESS_REFERENCE);

    // A part without a designation text is named by no link, though every text contains it.
    SetLink("АС1", "X");
    m_pPart->SetNamedFieldValue(CBCO());
    m_project.GetUGOE3Container().RepairAddressLinks();
    EXPECT_EQ(Link("АС1"), "X");
    EXPECT_TRUE(m_project.GetUGOE3Container().GetAddressLinkLog().empty());
}

TEST_F(AddressLinkRepairTest, EachRepairedClampIsLoggedUnderThePartInAFileOfItsOwn)
{
    Join(2);
    SetLink("АС1", "K1 старая");
    SetLink("АС2", "=K1");
    // A link planted at the plain name is never written through.
    ASSERT_TRUE(QDir().mkpath(PrivateFolder()));
    QFile victim(m_dir.filePath("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly) && victim.write("keep") == 4);
    victim.close();
    ASSERT_TRUE(QFile::link(victim.fileName(), PrivateFolder() + "/vx_addresslinks_log.txt"));

    m_project.GetUGOE3Container().RepairAddressLinks();
    EXPECT_EQ(Link("АС1"), "K1:13");
    EXPECT_EQ(Link("АС2"), "K1:14");
    const auto& log = m_project.GetUGOE3Container().GetAddressLinkLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].sPartDesignation, "K1");
    EXPECT_EQ(log[1].sPartDesignation, "K1");

    const QStringList opened = Opened();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QFileInfo(PrivateFolder()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith("vx_addresslinks_log.txt."));
    const QString sExpected =
        kSlashes + "\n// При открытии проекта были обнаружены и изменены " +
        "\n// некорректные адресные ссылки на составные аппараты." + kDashes +
        "\n// Проект: Схема\n// Версия: 0" + kDashes + "\n" + kSlashes + "\n" +
        "\n// БЦО составной части: K1\n// Адресная ссылка: K1 старая  изменена на  K1:13\n// " +
        "\n// БЦО составной части: K1\n// Адресная ссылка: =K1  изменена на  K1:14\n// " + "\n// " +
        kSlashes;
    EXPECT_EQ(Read(opened[0]), sExpected);
    EXPECT_EQ(Read(victim.fileName()), "keep");

    // The next repair's log does not replace this one.
    SetLink("АС1", "K1 снова");
    m_project.GetUGOE3Container().RepairAddressLinks();
    ASSERT_EQ(Opened().size(), 2);
    EXPECT_NE(Opened()[1], opened[0]);
    EXPECT_EQ(Read(opened[0]), sExpected);
    EXPECT_EQ(m_project.GetUGOE3Container().GetAddressLinkLog().size(), 1u) << "emptied first";
}

TEST_F(AddressLinkRepairTest, AProjectWithAWorkingFolderKeepsItsLogThere)
{
    constexpr int kTemporaryFolderSetting = 7;
    const QString sOldFolder = GetStringSetting(kTemporaryFolderSetting);
    const auto restore =
        qScopeGuard([&] { WriteStringSetting(kTemporaryFolderSetting, sOldFolder); });
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("work")));
    WriteStringSetting(kTemporaryFolderSetting, m_dir.filePath("work") + '/');
    ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Схема"));
    const QString sFolder = m_project.GetProjectFile().GetWorkingFolder();
    ASSERT_FALSE(sFolder.isEmpty());

    SetLink("АС1", "K1 старая");
    m_project.GetUGOE3Container().RepairAddressLinks();
    ASSERT_EQ(Opened().size(), 1);
    EXPECT_EQ(QFileInfo(Opened()[0]).absolutePath(), QFileInfo(sFolder).absoluteFilePath());
    EXPECT_TRUE(Read(Opened()[0]).contains("K1 старая  изменена на  K1:13"));
}

TEST_F(AddressLinkRepairTest, PlainApparatusAndAnUnwritableFolderWriteNoLog)
{
    SetLink("АС1", "K1 старая");
    std::list<CPart>& parts = m_pApparatus->GetParts();
    std::list<CPart> taken;
    taken.splice(taken.begin(), parts, std::prev(parts.end()));
    m_project.GetUGOE3Container().RepairAddressLinks();
    EXPECT_EQ(Link("АС1"), "K1 старая") << "an apparatus of one part";
    EXPECT_TRUE(Opened().isEmpty());

    // The private folder cannot be made under a file: the links change all the same.
    parts.splice(parts.end(), taken);
    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("blocker/state")));
    m_project.GetUGOE3Container().RepairAddressLinks();
    EXPECT_EQ(Link("АС1"), "K1:13");
    EXPECT_EQ(m_project.GetUGOE3Container().GetAddressLinkLog().size(), 1u);
    EXPECT_TRUE(Opened().isEmpty());
}
