// The page "Спецификация" of the strip sheet on a real project, with the demo's component
// database as the catalogue and the strip's views drawn in a document of the real host: the
// choice of the strip's type, the clamp-count limit of the choice, Cancel giving the old types
// back, the lock while views stand on sheets, and the removal of the type.

#include "main/items/adcontainer.h"
#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayoutview.h"
#include "main/termdialogs/terminalpropertydlg.h"
#include "main/termdialogs/terminalspecificationpage.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString kTitle = QStringLiteral("Свойства клеммника X1");

class TerminalSpecificationPage : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
        ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath("components.db")));
        // A clamp type of the project's own, which the strip's clamps carry at first.
        CAppDescription type;
        type.SetGUID(QUuid::createUuid());
        type.SetName(QStringLiteral("Клемма проекта"));
        m_project.GetADContainer().AddWithReferences(type);
        m_pClampType = m_project.GetADContainer().Find(type.GetGUID());
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
        CUGODBSave::Instance().Close();
        UGOE7Fixture::TearDown();
    }

    void AddClamps(int nCount)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        for (std::int32_t n = 1; n <= nCount; ++n) {
            CClamp* pClamp =
                clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
            pClamp->SetNumber(n);
            pClamp->SetKind(1);
            pClamp->SetTerminal(m_pStrip);
            pClamp->SetDescription(m_pClampType);
        }
    }
    std::vector<CClamp*> Clamps() const { return m_pStrip->GetClampsSorted(true); }
    // The sheet on the strip, run with the answers queued before.
    void RunSheet()
    {
        CTerminalPropertyDlg sheet(&m_project, kTitle);
        sheet.m_pTerminal = m_pStrip;
        sheet.Values().sDesignation = QStringLiteral("X1");
        sheet.DoModal();
        auto* pPage = static_cast<CTerminalSpecificationPage*>(
            sheet.findChild<QWidget*>(QStringLiteral("CTerminalSpecificationPage")));
        auto* pDelete = sheet.findChild<QPushButton*>(QStringLiteral("delete"));
        ASSERT_TRUE(pPage && pDelete);
        m_sShownType = pPage->m_strType;
        m_bDeleteEnabled = pDelete->isEnabled();
    }
    static void AnswerSheet(std::vector<QString> buttons)
    {
        VXWin::CDialogService::QueueAnswer(
            {kTitle, {{QStringLiteral("pages"), QStringLiteral("Спецификация")}}, buttons});
    }
    static void ChooseStripType()
    {
        VXWin::CDialogService::QueueAnswer(
            {QStringLiteral("Выбор типа изделия"),
             {{QStringLiteral("catalogue"), QStringLiteral("Комплектующие/Клеммники")},
              {QStringLiteral("record"), QStringLiteral("Клеммник")}},
             {QStringLiteral("ok")}});
    }
    const VXWin::SDialogRun* Run(const QString& sCaption) const
    {
        m_runs = VXWin::CDialogService::Shown();
        for (const VXWin::SDialogRun& run : m_runs)
            if (run.sCaption == sCaption)
                return &run;
        return nullptr;
    }
    // The catalogue's strip type, loaded into the project.
    CAppDescription* CatalogueStripType()
    {
        const auto pRows = CUGODBSave::Instance().Database().OpenRecordset(
            QStringLiteral("SELECT ID FROM RECORDS WHERE NAME = ?"),
            {QStringLiteral("КН-4 ЗНИ-4мм2")});
        EXPECT_TRUE(pRows && !pRows->IsEOF());
        const QUuid id = VX_DB::CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
        EXPECT_EQ(m_project.GetADContainer().AddFromDB(id), 0);
        return m_project.GetADContainer().Find(id);
    }

    QTemporaryDir m_dir;
    CAppDescription* m_pClampType = nullptr;
    QString m_sShownType;
    bool m_bDeleteEnabled = false;
    mutable std::vector<VXWin::SDialogRun> m_runs;
};

TEST_F(TerminalSpecificationPage, TheChosenTypeStaysWithOkAndCancelGivesTheOldTypesBack)
{
    AddClamps(2);
    // Cancel first: while the sheet is open no clamp carries the project's type, which the page
    // keeps for Cancel to give back.
    for (const bool bOk : {false, true}) {
        AnswerSheet({QStringLiteral("Изменить..."), bOk ? QStringLiteral("ok")
                                                        : QStringLiteral("cancel")});
        ChooseStripType();
        RunSheet();
        const VXWin::SDialogRun* pChoice = Run(QStringLiteral("Выбор типа изделия"));
        ASSERT_NE(pChoice, nullptr);
        ASSERT_TRUE(pChoice->sError.isEmpty()) << pChoice->sError.toStdString();
        // The page showed the chosen component either way; only Cancel gave the old one back.
        EXPECT_TRUE(m_sShownType.startsWith(
            QStringLiteral("Наименование:\r\n\tКлеммник\r\n\tКН-4 ЗНИ-4мм2\r\n")))
            << m_sShownType.toStdString();
        EXPECT_TRUE(m_sShownType.contains(QStringLiteral("Поставщик:\r\n\tЭлектроКомплект")));
        EXPECT_TRUE(m_bDeleteEnabled);
        if (bOk) {
            ASSERT_NE(m_pStrip->GetDescription(), nullptr);
            EXPECT_EQ(m_pStrip->GetDescription()->GetName(), QStringLiteral("КН-4 ЗНИ-4мм2"));
            for (const CClamp* pClamp : Clamps())
                EXPECT_EQ(pClamp->GetDescription(), nullptr);
            // The type's layout image is what a view of the strip is placed from.
            EXPECT_TRUE(HasLayoutImage(*m_pStrip));
        } else {
            EXPECT_EQ(m_pStrip->GetDescription(), nullptr);
            for (const CClamp* pClamp : Clamps())
                EXPECT_EQ(pClamp->GetDescription(), m_pClampType);
        }
        VXWin::CDialogService::Clear();
    }
}

TEST_F(TerminalSpecificationPage, NoTypeWithFewerClampsThanTheStripHasIsOffered)
{
    AddClamps(5);
    AnswerSheet({QStringLiteral("Изменить..."), QStringLiteral("ok")});
    ChooseStripType();
    RunSheet();
    const VXWin::SDialogRun* pChoice = Run(QStringLiteral("Выбор типа изделия"));
    ASSERT_NE(pChoice, nullptr);
    EXPECT_FALSE(pChoice->sError.isEmpty()) << "the four-clamp strip was offered";
    EXPECT_EQ(m_pStrip->GetDescription(), nullptr);
    EXPECT_EQ(m_sShownType, QStringLiteral("<Тип не назначен>"));
    EXPECT_FALSE(m_bDeleteEnabled);
}

TEST_F(TerminalSpecificationPage, ViewsOnSheetsLockTheTypeAgainstChangeAndRemoval)
{
    AddClamps(1);
    CAppDescription* pType = CatalogueStripType();
    ASSERT_NE(pType, nullptr);
    m_pStrip->SetDescription(pType);
    ASSERT_NE(Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(10, 10), 1, 0, 0),
              nullptr);
    for (const char* pszButton : {"Изменить...", "Удалить"}) {
        AnswerSheet({QString::fromUtf8(pszButton), QStringLiteral("ok")});
        RunSheet();
        EXPECT_EQ(Run(QStringLiteral("Выбор типа изделия")), nullptr) << pszButton;
        const auto boxes = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(boxes.size(), 1u) << pszButton;
        EXPECT_EQ(boxes[0].sText,
                  QStringLiteral("Тип клеммника изменить нельзя!\nЧтобы изменить тип клеммника, "
                                 "удалите его изображение из документов:\n%1 (Лист 1).")
                      .arg(m_pDocument->GetName()));
        EXPECT_EQ(boxes[0].sCaption, QStringLiteral("Предупреждение"));
        EXPECT_EQ(m_pStrip->GetDescription(), pType) << pszButton;
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
    }
}

TEST_F(TerminalSpecificationPage, RemovalLeavesTheStripWithoutType)
{
    AddClamps(1);
    CAppDescription* pType = CatalogueStripType();
    ASSERT_NE(pType, nullptr);
    m_pStrip->SetDescription(pType);
    AnswerSheet({QStringLiteral("Удалить"), QStringLiteral("ok")});
    RunSheet();
    EXPECT_EQ(m_pStrip->GetDescription(), nullptr);
    EXPECT_EQ(m_sShownType, QStringLiteral("<Тип не назначен>"));
    EXPECT_FALSE(m_bDeleteEnabled);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

} // namespace
