#pragma once

// Writes a project's model into a new project file and reads the file back into another project,
// as saving and reopening do.

#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"
#include "main/settings/settingstable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Project files of a test live in folders of their own: the state folder (working copies) and the
// working folder (sheet files) under a root, the previous state folder given back at the end.
class CProjectFileFolders
{
public:
    CProjectFileFolders() : CProjectFileFolders(QString()) {}
    // Under the root (empty: a temporary folder of its own).
    explicit CProjectFileFolders(const QString& sRoot)
        : m_sRoot(sRoot.isEmpty() ? m_own.path() : sRoot), m_oldState(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(filePath("state")));
        QDir().mkpath(filePath("work"));
        WriteStringSetting(7, filePath("work") + '/');
    }
    ~CProjectFileFolders() { qputenv("XDG_STATE_HOME", m_oldState); }
    CProjectFileFolders(const CProjectFileFolders&) = delete;
    CProjectFileFolders& operator=(const CProjectFileFolders&) = delete;

    QString filePath(const QString& sName) const { return QDir(m_sRoot).filePath(sName); }

private:
    QTemporaryDir m_own;
    QString m_sRoot;
    QByteArray m_oldState;
};

// Use through ASSERT_NO_FATAL_FAILURE: a failed step ends the test. prepare runs once the new
// file has its working folder, e.g. to write the sheets' documents there.
inline void WriteAndReopen(CProject& project, const QString& sPath, CProject& reopened,
                           const std::function<void()>& prepare = {})
{
    project.SetName("Щит");
    ASSERT_TRUE(project.GetProjectFile().CreateNew("Щит"));
    project.GetProjectFile().SetPath(sPath);
    if (prepare)
        prepare();
    omemstream model;
    project.Save(model);
    ASSERT_TRUE(project.GetProjectFile().Write(model.bytes(), false));
    project.GetProjectFile().Clear();

    CProjectFile& file = reopened.GetProjectFile();
    file.SetPath(sPath);
    QByteArray block;
    ASSERT_EQ(file.Read(block, false), CProjectFile::kReadOk);
    imemstream in(block);
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
}
