#pragma once

// A project in a temporary folder whose one document holds a graphic, a table and a 3D sheet
// with real files in the working folder. The document kinds that store their sheets in the
// model stream come with their own sheet records; the project file only needs the sheet list.

#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/imemstream.h"
#include "main/project/graphsheet.h"
#include "main/project/other3dsheet.h"
#include "main/project/pendingdocument.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/tablesheet.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CSheetsDocument : public CPendingDocument
{
public:
    explicit CSheetsDocument(CDocContainer* pContainer) : CPendingDocument(pContainer, 12) {}

    template <class T, class... Args>
    T* Add(Args&&... args)
    {
        auto pSheet = std::make_unique<T>(GetProject(), std::forward<Args>(args)...);
        T* pRaw = pSheet.get();
        pRaw->SetDocument(this);
        m_sheets.push_back(std::move(pSheet));
        return pRaw;
    }
    int GetSheetCount() const override { return int(m_sheets.size()); }
    void GetSheets(std::vector<CSheetBase*>& sheets) const override
    {
        for (const auto& pSheet : m_sheets)
            sheets.push_back(pSheet.get());
    }
    CSheetBase* FindSheet(std::uint32_t nID) const override
    {
        for (const auto& pSheet : m_sheets)
            if (pSheet->GetID() == nID)
                return pSheet.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<CSheetBase>> m_sheets;
};

// A sheet of a new document of the type in the project, created in the host and made the active
// sheet; null when it cannot be created.
inline CGraphSheet* OpenNewSheet(CProject& project, int nDocumentType)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        project.GetDocuments().CreateDocument(nDocumentType)->AddSheet("Лист"));
    if (!pSheet || !pSheet->CreateSheet())
        return nullptr;
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    return pSheet;
}

class CProjectFileTest : public ::testing::Test
{
protected:
    static constexpr int kTemporaryFolderSetting = 7;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // New projects' working copies go to the user's private state folder: one per test.
        m_sOldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
        QDir().mkpath(Base());
        WriteStringSetting(kTemporaryFolderSetting, Base());
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        VXWin::CMessageBoxService::Clear();
        qputenv("XDG_STATE_HOME", m_sOldState);
    }

    static Draxon::IApplication& Host() { return TestHost(); }
    static void CloseHostDocuments() { CloseTestHostDocuments(); }
    static Draxon::CObjectData Circle(double x)
    {
        Draxon::CObjectData d;
        d.eType = Draxon::EObjType::Circle;
        d.points = {{x, 10}};
        d.dRadius = 2;
        return d;
    }

    QString Base() const { return m_dir.filePath("work") + '/'; }
    QString Path(const QString& sName) const { return m_dir.filePath(sName); }
    QString StatePath(const QString& sName) const
    {
        return m_dir.filePath("state/voltrix/" + sName);
    }

    static QByteArray ReadBytes(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& sPath, const QByteArray& bytes)
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ModelOf(CProject& project)
    {
        omemstream out;
        project.Save(out);
        return out.bytes();
    }
    static CSheetsDocument* AddDocument(CProject& project)
    {
        return static_cast<CSheetsDocument*>(project.GetDocuments().AppendDocument(
            std::make_unique<CSheetsDocument>(&project.GetDocuments())));
    }
    // Writes the sheet's document into the working folder, as the host would.
    static void PutSheetFile(CProject& project, CSheetBase& sheet, const QByteArray& bytes)
    {
        const QString sPath = project.GetProjectFile().GetSheetFilePath(sheet);
        WriteBytes(sPath, bytes);
        sheet.SetFilePath(sPath);
        sheet.SetEdited(true);
    }

    QTemporaryDir m_dir;
    QByteArray m_sOldState;
};

// A project of the process-wide list named "Стенд" with its files on disk, and the project read
// back from its file as opening does.
class CStandProjectTest : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        CProjectManagerState::Instance() = CProjectManagerState();
        m_pProject = CProjectContainer::Instance().AddProject();
        m_pProject->SetName("Стенд");
    }
    void TearDown() override
    {
        CloseHostDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        if (m_pReopened)
            m_pReopened->GetProjectFile().Clear();
        m_pReopened.reset();
        m_pProject->GetProjectFile().Clear();
        container.RemoveProject(m_pProject->GetProjectNumber());
        CProjectManagerState::Instance() = CProjectManagerState();
        CProjectFileTest::TearDown();
    }

    // The project's file, made once the project's own fields are set.
    void CreateProjectFile()
    {
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
        m_pProject->GetProjectFile().SetPath(Path("Стенд.vxp"));
    }
    CProject& Reopen()
    {
        m_pReopened = std::make_unique<CProject>();
        CProjectFile& file = m_pReopened->GetProjectFile();
        file.SetPath(Path("Стенд.vxp"));
        QByteArray block;
        EXPECT_EQ(file.Read(block, false), CProjectFile::kReadOk);
        imemstream in(block);
        EXPECT_EQ(m_pReopened->Load(in, false), CProject::kLoadOk);
        return *m_pReopened;
    }

    CProject* m_pProject = nullptr;
    std::unique_ptr<CProject> m_pReopened;
};
