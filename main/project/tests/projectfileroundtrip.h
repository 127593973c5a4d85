#pragma once

// Writes a project's model into a new project file and reads the file back into another project,
// as saving and reopening do.

#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"

#include <gtest/gtest.h>

#include <functional>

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
