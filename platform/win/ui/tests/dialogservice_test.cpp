#include "platform/win/ui/dialogservice.h"

#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace VXWin;

namespace {

// A dialog with one widget of each kind; OK refuses an empty name with a message box, as the
// system's dialogs validate.
class CSampleDialog : public QDialog
{
public:
    explicit CSampleDialog(const QString& sCaption = QStringLiteral("Новый проект"))
    {
        setWindowTitle(sCaption);
        auto* pLayout = new QVBoxLayout(this);
        m_pName = Add<QLineEdit>("name", QStringLiteral("&Имя проекта:"));
        m_pCount = Add<QSpinBox>("count", QStringLiteral("Количество листов"));
        m_pCount->setRange(1, 99);
        m_pCount->setProperty(kControlIdProperty, 8019);
        m_pKind = Add<QComboBox>("kind", QStringLiteral("Вид"));
        m_pKind->addItems({QStringLiteral("Схема"), QStringLiteral("Шкаф")});
        m_pPrint = new QCheckBox(QStringLiteral("&Печатать"), this);
        m_pPrint->setObjectName("print");
        m_pTree = new QTreeWidget(this);
        m_pTree->setObjectName("tree");
        auto* pTop = new QTreeWidgetItem(m_pTree, {QStringLiteral("Реле")});
        new QTreeWidgetItem(pTop, {QStringLiteral("РП-21")});
        m_pTabs = new QTabWidget(this);
        m_pTabs->setObjectName("pages");
        m_pTabs->addTab(new QWidget, QStringLiteral("&Общие"));
        m_pTabs->addTab(new QWidget, QStringLiteral("Печать"));
        auto* pMore = new QPushButton(QStringLiteral("&Подробно..."), this);
        connect(pMore, &QPushButton::clicked, this, [this] {
            CSampleDialog details(QStringLiteral("Подробно"));
            m_nDetails = CDialogService::Exec(details);
        });
        auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(pButtons, &QDialogButtonBox::accepted, this, &CSampleDialog::accept);
        connect(pButtons, &QDialogButtonBox::rejected, this, &CSampleDialog::reject);
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_pPrint, m_pTree, m_pTabs, pMore, pButtons})
            pLayout->addWidget(pWidget);
    }

    void accept() override
    {
        if (m_pName->text().isEmpty()) {
            CMessageBoxService::Show(QStringLiteral("Введите имя проекта."), windowTitle());
            return;
        }
        QDialog::accept();
    }

    template <typename T>
    T* Add(const char* szName, const QString& sLabel)
    {
        auto* pLabel = new QLabel(sLabel, this);
        auto* pWidget = new T(this);
        pWidget->setObjectName(szName);
        pLabel->setBuddy(pWidget);
        layout()->addWidget(pLabel);
        layout()->addWidget(pWidget);
        return pWidget;
    }

    QLineEdit* m_pName;
    QSpinBox* m_pCount;
    QComboBox* m_pKind;
    QCheckBox* m_pPrint;
    QTreeWidget* m_pTree;
    QTabWidget* m_pTabs;
    int m_nDetails = -1;
};

class DialogServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogService::Clear();
        CMessageBoxService::Clear();
    }
};

} // namespace

TEST_F(DialogServiceTest, AnswersWidgetsByNameLabelAndIdentifierThenPressesTheButtons)
{
    CSampleDialog dialog;
    CDialogService::QueueAnswer({QStringLiteral("Подробно"), {}, {"cancel"}});
    const QString sError =
        CDialogService::Answer(dialog, {dialog.windowTitle(),
                                        {{"name", QStringLiteral("Стенд")},
                                         {"#8019", "12"},
                                         {QStringLiteral("Вид"), QStringLiteral("Шкаф")},
                                         {QStringLiteral("Печатать"), "1"},
                                         {"tree", QStringLiteral("Реле/РП-21")},
                                         {"pages", QStringLiteral("Печать")}},
                                        {QStringLiteral("Подробно..."), "ok"}});
    EXPECT_EQ(sError, QString());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pName->text(), QStringLiteral("Стенд"));
    EXPECT_EQ(dialog.m_pCount->value(), 12);
    EXPECT_EQ(dialog.m_pKind->currentText(), QStringLiteral("Шкаф"));
    EXPECT_TRUE(dialog.m_pPrint->isChecked());
    ASSERT_TRUE(dialog.m_pTree->currentItem());
    EXPECT_EQ(dialog.m_pTree->currentItem()->text(0), QStringLiteral("РП-21"));
    EXPECT_EQ(dialog.m_pTabs->currentIndex(), 1);
    // The nested dialog took its own queued answer.
    EXPECT_EQ(dialog.m_nDetails, QDialog::Rejected);
    ASSERT_EQ(CDialogService::Shown().size(), 1u);
    EXPECT_EQ(CDialogService::Shown()[0].sCaption, QStringLiteral("Подробно"));
    EXPECT_EQ(CDialogService::PendingAnswers(), 0u);
}

TEST_F(DialogServiceTest, RefusalsNameTheDialogAndTheWidget)
{
    const struct
    {
        const char* szCase;
        std::vector<std::pair<QString, QString>> values;
        std::vector<QString> buttons;
        QString sError;
    } cases[] = {
        {"unknown widget",
         {{"folder", "x"}},
         {"ok"},
         "диалог «Новый проект»: нет элемента «folder»"},
        {"value out of range",
         {{"#8019", "100"}},
         {"ok"},
         "диалог «Новый проект»: элемент «#8019» не принимает значение «100»"},
        {"no such item",
         {{"kind", QStringLiteral("Пульт")}},
         {"ok"},
         "элемент «kind» не принимает значение «Пульт»"},
        {"no such tree path",
         {{"tree", QStringLiteral("Реле/РП-22")}},
         {"ok"},
         "элемент «tree» не принимает значение «Реле/РП-22»"},
        {"not a flag", {{"print", "maybe"}}, {"ok"}, "элемент «print» не принимает значение"},
        {"validation keeps the dialog open",
         {},
         {"ok"},
         "диалог «Новый проект»: кнопка «ok» не закрыла диалог"},
        {"button after closing", {}, {"cancel", "ok"}, "диалог закрылся до кнопки «ok»"},
        {"unknown button", {}, {QStringLiteral("Готово")}, "нет кнопки «Готово»"},
    };
    for (const auto& c : cases) {
        CSampleDialog dialog;
        EXPECT_TRUE(CDialogService::Answer(dialog, {dialog.windowTitle(), c.values, c.buttons})
                        .contains(c.sError))
            << c.szCase;
    }
    // The refused OK showed the dialog's own message.
    ASSERT_FALSE(CMessageBoxService::Shown().empty());
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText, QStringLiteral("Введите имя проекта."));
}

TEST_F(DialogServiceTest, ALabelOfTwoWidgetsIsAnError)
{
    CSampleDialog dialog;
    dialog.Add<QLineEdit>("name2", QStringLiteral("Имя проекта"));
    EXPECT_EQ(CDialogService::Answer(
                  dialog, {dialog.windowTitle(), {{QStringLiteral("Имя проекта"), "a"}}, {"ok"}}),
              QStringLiteral("диалог «Новый проект»: «Имя проекта» называет два элемента: name "
                             "и name2"));
}

TEST_F(DialogServiceTest, CheckableMenuEntriesAreCheckedAsAClickWould)
{
    CSampleDialog dialog;
    QMenu* pMenu = (new QMenuBar(&dialog))->addMenu(QStringLiteral("Вид"));
    auto* pGroup = new QActionGroup(&dialog);
    QAction* pShort = pGroup->addAction(pMenu->addAction(QStringLiteral("Кратко")));
    QAction* pLong = pGroup->addAction(pMenu->addAction(QStringLiteral("Полно")));
    QAction* pPlain = pMenu->addAction(QStringLiteral("Обновить"));
    pShort->setObjectName("short");
    pLong->setObjectName("long");
    pPlain->setObjectName("refresh");
    for (QAction* pEntry : {pShort, pLong})
        pEntry->setCheckable(true);
    pShort->setChecked(true);
    int nTriggered = 0;
    QObject::connect(pLong, &QAction::triggered, [&] { ++nTriggered; });

    EXPECT_EQ(CDialogService::Answer(
                  dialog, {dialog.windowTitle(), {{"name", "a"}, {"long", "1"}}, {"cancel"}}),
              QString());
    EXPECT_TRUE(pLong->isChecked());
    EXPECT_FALSE(pShort->isChecked());
    EXPECT_EQ(nTriggered, 1);
    // An exclusive entry cannot be cleared, and an entry without a check is not a value.
    for (const char* szName : {"long", "refresh"})
        EXPECT_TRUE(
            CDialogService::Answer(dialog, {dialog.windowTitle(), {{szName, "0"}}, {"cancel"}})
                .contains(QStringLiteral("не принимает значение")))
            << szName;
}

TEST_F(DialogServiceTest, ExecTakesTheAnswerOfItsCaptionAndRecordsEveryRun)
{
    ASSERT_TRUE(IsBatchMode());
    CDialogService::QueueAnswer({QStringLiteral("Другой"), {}, {"ok"}});
    CDialogService::QueueAnswer(
        {QStringLiteral("Новый проект"), {{"name", QStringLiteral("Стенд")}}, {"ok"}});
    CSampleDialog answered;
    EXPECT_EQ(CDialogService::Exec(answered), QDialog::Accepted);
    EXPECT_EQ(answered.m_pName->text(), QStringLiteral("Стенд"));
    CSampleDialog unanswered;
    EXPECT_EQ(CDialogService::Exec(unanswered), QDialog::Rejected);
    CSampleDialog refused;
    CDialogService::QueueAnswer({QStringLiteral("Новый проект"), {}, {"ok"}});
    EXPECT_EQ(CDialogService::Exec(refused), QDialog::Rejected);

    const std::vector<SDialogRun> runs = CDialogService::Shown();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bAnswered && runs[0].bAccepted && runs[0].sError.isEmpty());
    EXPECT_FALSE(runs[1].bAnswered);
    EXPECT_EQ(runs[1].sError, QStringLiteral("диалог «Новый проект» без ответа в сценарии"));
    EXPECT_TRUE(runs[2].bAnswered);
    EXPECT_FALSE(runs[2].bAccepted);
    EXPECT_EQ(runs[2].sError,
              QStringLiteral("диалог «Новый проект»: кнопка «ok» не закрыла диалог"));
    EXPECT_EQ(CDialogService::PendingAnswers(), 1u); // "Другой" was never shown
}

TEST_F(DialogServiceTest, OutsideBatchModeTheUserAnswers)
{
    SetBatchMode(false);
    CDialogService::QueueAnswer({QStringLiteral("Новый проект"), {}, {"cancel"}}); // not used
    CSampleDialog dialog;
    // The user types a name and presses OK once the dialog is up.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.m_pName->setText(QStringLiteral("Пульт"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(CDialogService::Exec(dialog), QDialog::Accepted);
    SetBatchMode(true);
    ASSERT_EQ(CDialogService::Shown().size(), 1u);
    EXPECT_TRUE(CDialogService::Shown()[0].bAccepted);
    EXPECT_FALSE(CDialogService::Shown()[0].bAnswered);
    EXPECT_EQ(CDialogService::PendingAnswers(), 1u);
}

TEST_F(DialogServiceTest, AWindowsMenuEntryIsChosenOnceItsMenuOpened)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Менеджер"));
    auto* pMenu = new QMenu(&window);
    QAction* pPlace = pMenu->addAction(QStringLiteral("&Вставить вид"));
    QMenu* pAdd = pMenu->addMenu(QStringLiteral("Добавить..."));
    QAction* pStrip = pAdd->addAction(QStringLiteral("Клеммник"));
    // The menu enables its entries when it opens, as a context menu does for the selected item.
    bool bAllowed = false;
    QObject::connect(pMenu, &QMenu::aboutToShow, [&] {
        pPlace->setEnabled(bAllowed);
        pStrip->setEnabled(bAllowed);
    });
    int nPlaced = 0;
    int nStrips = 0;
    QObject::connect(pPlace, &QAction::triggered, [&] { ++nPlaced; });
    QObject::connect(pStrip, &QAction::triggered, [&] { ++nStrips; });

    EXPECT_TRUE(CDialogService::Operate(window, {window.windowTitle(), {}, {"Вставить вид"}})
                    .contains("пункт меню «Вставить вид» недоступен"));
    EXPECT_EQ(nPlaced, 0);
    bAllowed = true;
    pPlace->setEnabled(false); // stale until the menu opens again
    EXPECT_EQ(CDialogService::Operate(window, {window.windowTitle(), {}, {"Вставить вид"}}),
              QString());
    EXPECT_EQ(CDialogService::Operate(window, {window.windowTitle(), {}, {"Клеммник"}}),
              QString());
    EXPECT_EQ(nPlaced, 1);
    EXPECT_EQ(nStrips, 1);
}
