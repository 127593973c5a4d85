#include "libs/dataexch/pdmrequestcheck.h"

#include "libs/dataexch/exchdatamodel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace VX_DataExch;

namespace {

class PdmRequestCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("folder.vxp")));
        writeFile(QStringLiteral("old.vxp"));
        writeFile(QStringLiteral("plain.txt"));
    }
    QString path(const QString& sRelative) const { return m_dir.path() + '/' + sRelative; }
    void writeFile(const QString& sRelative)
    {
        QFile file(path(sRelative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PdmRequestCheck, ProjectPaths)
{
    struct SCase
    {
        QString sPath;
        bool bAccepted;
    };
    const SCase cases[] = {
        {path("new.vxp"), true},
        {path("OLD.VXP"), true},
        {path("old.vxp"), true},
        {path("missing/parents/new.vxp"), true},
        {QString(), false},
        {QStringLiteral("relative/new.vxp"), false},
        {path("folder.vxp/../new.vxp"), false},
        {path("./new.vxp"), false},
        {m_dir.path() + "//new.vxp", false},
        {path("new.txt"), false},
        {path(".vxp"), false},
        {path("folder.vxp"), false},        // a folder, not a file
        {path("plain.txt/new.vxp"), false}, // below a file
        {path("new\n.vxp"), false},
    };
    for (const SCase& c : cases) {
        QString sError;
        EXPECT_EQ(CPdmRequestCheck::IsWritableProjectPath(c.sPath, &sError), c.bAccepted)
            << c.sPath.toStdString();
        EXPECT_EQ(sError.isEmpty(), c.bAccepted) << c.sPath.toStdString();

        CExchDataProject request;
        request.sPath = c.sPath;
        EXPECT_EQ(CPdmRequestCheck::CheckProject(request), c.bAccepted);
    }
}

TEST_F(PdmRequestCheck, ReadOnlyTargetsAreRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write everywhere";
    QFile::setPermissions(path("old.vxp"), QFile::ReadOwner);
    EXPECT_FALSE(CPdmRequestCheck::IsWritableProjectPath(path("old.vxp")));
    QFile::setPermissions(path("folder.vxp"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(CPdmRequestCheck::IsWritableFolder(path("folder.vxp")));
    EXPECT_FALSE(CPdmRequestCheck::IsWritableProjectPath(path("folder.vxp/new.vxp")));
    QFile::setPermissions(path("folder.vxp"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PdmRequestCheck, ExportFolderAndDocumentNames)
{
    struct SCase
    {
        QString sFolder;
        QString sDocName;
        bool bAccepted;
    };
    const SCase cases[] = {
        {path("out"), QStringLiteral("Схема"), true},
        {path("folder.vxp"), QStringLiteral("doc 1"), true},
        {path("out"), QStringLiteral(".."), false},
        {path("out"), QStringLiteral("."), false},
        {path("out"), QString(), false},
        {path("out"), QStringLiteral("../escape"), false},
        {path("out"), QStringLiteral("a\\b"), false},
        {path("out"), QStringLiteral("tab\there"), false},
        {path("old.vxp"), QStringLiteral("doc"), false}, // a file, not a folder
        {QStringLiteral("out"), QStringLiteral("doc"), false},
        {path("out/../out"), QStringLiteral("doc"), false},
    };
    for (const SCase& c : cases) {
        CExchDataModel request;
        request.Project.sExportFolder = c.sFolder;
        request.lstDocs.Add().sName = QStringLiteral("first");
        request.lstDocs.Add().sName = c.sDocName;
        QString sError;
        EXPECT_EQ(CPdmRequestCheck::CheckExport(request, &sError), c.bAccepted)
            << c.sFolder.toStdString() << " " << c.sDocName.toStdString();
        EXPECT_EQ(sError.isEmpty(), c.bAccepted);
    }
}
