#include "libs/dataexch/pdmchannel.h"

#include "libs/dataexch/exchdatamodel.h"
#include "libs/dataexch/pdmexchange.h"
#include "libs/dataexch/tests/exchpeer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace VX_DataExch;

namespace {

// The client's side of the road, with the peer in the main library's place: the peer runs a
// library command when told its number, and prints its result.
class PdmExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_peer.Started());
    }
    void TearDown() override
    {
        m_peer.Tell("quit");
        EXPECT_EQ(m_peer.Finish(), 0);
    }

    bool Run(EPdmCommand eCommand)
    {
        m_peer.Tell(QByteArray::number(eCommand));
        return m_peer.Line() == "1";
    }
    CExchDataModel GetModel(const QString& sPath)
    {
        CExchDataProject request;
        request.sPath = sPath;
        EXPECT_EQ(m_client.SendRequest(request), 0);
        EXPECT_TRUE(Run(kPdmGetModel));
        CExchDataModel answer;
        EXPECT_EQ(m_client.ReadAnswer(answer), 0);
        return answer;
    }
    QString Path(const QString& sRelative) const { return m_dir.path() + '/' + sRelative; }

    QTemporaryDir m_dir;
    CExchPeer m_peer{{QStringLiteral("handler")}};
    CPdmChannel m_client;
};

} // namespace

TEST_F(PdmExchange, SuccessiveModelRequestsEachGetTheirOwnAnswer)
{
    const CExchDataModel first = GetModel(Path("first.vxp"));
    EXPECT_EQ(first.Project.sPath, Path("first.vxp"));
    ASSERT_EQ(first.lstDocs.size(), 1u);
    EXPECT_EQ(first.lstDocs[0].sName, QStringLiteral("first"));

    const CExchDataModel second = GetModel(Path("second.vxp"));
    EXPECT_EQ(second.Project.sPath, Path("second.vxp"));

    // Without a fresh answer the client reads the last one, which the main library still holds.
    CExchDataModel again;
    ASSERT_EQ(m_client.ReadAnswer(again), 0);
    EXPECT_EQ(again.Project.sPath, Path("second.vxp"));
}

TEST_F(PdmExchange, ExportAnswersTheRequestWithThePathsOfTheWrittenSheets)
{
    CExchDataModel request = GetModel(Path("p.vxp"));
    request.Project.sExportFolder = Path("out");
    CExchDataDoc& unknown = request.lstDocs.Add();
    unknown.nID = 99;
    unknown.sName = QStringLiteral("unknown");
    unknown.lstSheets.Add().sFilePath = QStringLiteral("as sent");
    ASSERT_EQ(m_client.SendRequest(request), 0);
    ASSERT_TRUE(Run(kPdmExportDocs));
    ASSERT_EQ(m_client.ReadAnswer(request), 0); // into the model that was sent

    ASSERT_EQ(request.lstDocs.size(), 2u);
    const CExchDataDoc& doc = request.lstDocs[0];
    ASSERT_EQ(doc.lstSheets.size(), 2u);
    for (const auto& pSheet : doc.lstSheets) {
        EXPECT_EQ(pSheet->sFilePath, Path("out/p/sheet%1.svg").arg(pSheet->nID));
        EXPECT_TRUE(QFile::exists(pSheet->sFilePath));
    }
    EXPECT_EQ(request.lstDocs[1].lstSheets[0].sFilePath, QStringLiteral("as sent"));
}

TEST_F(PdmExchange, CreateWritesOnlyProjectPathsTheReceiverMayWrite)
{
    struct SCase
    {
        QString sPath;
        bool bCreated;
    };
    ASSERT_TRUE(QFile(Path("taken.txt")).open(QIODevice::WriteOnly));
    const SCase cases[] = {
        {Path("new/project.vxp"), true},
        {Path("new/../escaped.vxp"), false},
        {Path("config.ini"), false},
        {Path("taken.txt/project.vxp"), false},
        {QStringLiteral("relative.vxp"), false},
    };
    for (const SCase& c : cases) {
        CExchDataProject request;
        request.sName = QStringLiteral("Проект");
        request.sPath = c.sPath;
        ASSERT_EQ(m_client.SendRequest(request), 0);
        EXPECT_EQ(Run(kPdmCreateProject), c.bCreated) << c.sPath.toStdString();
        EXPECT_EQ(QFile::exists(QDir::cleanPath(c.sPath)), c.bCreated) << c.sPath.toStdString();
        m_client.ReleaseRequest();
    }
}

TEST_F(PdmExchange, ExportWithADocumentNameOutsideTheFolderIsRefused)
{
    CExchDataModel request = GetModel(Path("p.vxp"));
    request.Project.sExportFolder = Path("out");
    request.lstDocs[0].sName = QStringLiteral("../outside");
    ASSERT_EQ(m_client.SendRequest(request), 0);
    EXPECT_FALSE(Run(kPdmExportDocs));
    EXPECT_FALSE(QFile::exists(Path("outside")));
    EXPECT_FALSE(QFile::exists(Path("out")));
}
