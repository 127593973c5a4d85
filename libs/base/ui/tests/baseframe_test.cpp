#include "libs/base/ui/basedocument.h"
#include "libs/base/ui/baseframe.h"
#include "libs/base/ui/baseview.h"

#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <optional>
#include <vector>

using VXWin::CRegKey;
using VXWin::ERegHive;

namespace {

std::vector<QString>& Log()
{
    static std::vector<QString> log;
    return log;
}

class CLoggingView : public CBaseView
{
public:
    CLoggingView(QString sName, QWidget* pParent, std::optional<std::uint32_t> nHandles = {})
        : CBaseView(pParent), m_sName(std::move(sName)), m_nHandles(nHandles)
    {
    }
    void OnUpdate(CBaseView*, unsigned int nHint, Cvg2Hint*) override
    {
        Log().push_back(QStringLiteral("%1:%2").arg(m_sName).arg(nHint));
    }
    bool OnCmdMsg(std::uint32_t nId, int) override
    {
        if (m_nHandles != nId)
            return false;
        Log().push_back(m_sName + QStringLiteral(" ran ") + QString::number(nId));
        return true;
    }

private:
    QString m_sName;
    std::optional<std::uint32_t> m_nHandles;
};

class CLoggingFrame : public CBaseFrame
{
public:
    using CBaseFrame::CBaseFrame;
    void OnUpdate(CBaseView*, unsigned int nHint, Cvg2Hint*) override
    {
        Log().push_back(QStringLiteral("frame:%1").arg(nHint));
    }
    QString GetRegistryKey() const override { return QStringLiteral("TestFrm"); }
};

class CCountedDocument : public CBaseDocument
{
public:
    explicit CCountedDocument(bool& bDeleted) : CBaseDocument(nullptr), m_bDeleted(bDeleted) {}
    ~CCountedDocument() override { m_bDeleted = true; }

private:
    bool& m_bDeleted;
};

const QString kSection = QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\PLC\\GUI\\TestFrm");

void StorePlacement(const QByteArray& record)
{
    auto key = CRegKey::Create(ERegHive::CurrentUser, kSection);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteBinary(QStringLiteral("FrameSettings"), record));
}

QByteArray Placement(std::vector<std::int32_t> values)
{
    QByteArray record;
    for (std::int32_t nValue : values) {
        for (int i = 0; i < 4; ++i)
            record.append(
                static_cast<char>((static_cast<std::uint32_t>(nValue) >> (8 * i)) & 0xFF));
    }
    return record;
}

} // namespace

TEST(BaseFrameTest, UpdatesReachTheDocumentsViewsButNotTheSenderAndTheFrameLast)
{
    Log().clear();
    CLoggingFrame frame(std::make_unique<CBaseDocument>(nullptr));
    CBaseDocument* pDocument = frame.GetDocument();
    ASSERT_EQ(pDocument->GetFrame(), &frame);
    CBaseDocument other(nullptr);
    auto* pFirst = new CLoggingView(QStringLiteral("first"), &frame);
    auto* pForeign = new CLoggingView(QStringLiteral("foreign"), &frame);
    auto* pSecond = new CLoggingView(QStringLiteral("second"), &frame);
    pDocument->Bind(pFirst);
    other.Bind(pForeign);
    pDocument->Bind(pSecond);

    pDocument->UpdateAllViews(pFirst, 7, nullptr);
    EXPECT_EQ(Log(), (std::vector<QString>{QStringLiteral("second:7"), QStringLiteral("frame:7")}));
    Log().clear();
    pDocument->UpdateAllViews(nullptr, 8, nullptr);
    EXPECT_EQ(Log(), (std::vector<QString>{QStringLiteral("first:8"), QStringLiteral("second:8"),
                                           QStringLiteral("frame:8")}));
}

TEST(BaseFrameTest, CommandsGoToTheFirstViewThatHandlesThem)
{
    Log().clear();
    CLoggingFrame frame(std::make_unique<CBaseDocument>(nullptr));
    new CLoggingView(QStringLiteral("none"), &frame);
    new CLoggingView(QStringLiteral("early"), &frame, 40);
    new CLoggingView(QStringLiteral("late"), &frame, 40);
    EXPECT_TRUE(frame.OnCmdMsg(40, 0));
    EXPECT_FALSE(frame.OnCmdMsg(41, 0));
    EXPECT_EQ(Log(), (std::vector<QString>{QStringLiteral("early ran 40")}));
    // A command sent to the frame's window takes the same way.
    Log().clear();
    EXPECT_EQ(VXWin::SendMessage(frame.GetSafeHwnd(), VXWin::kWmCommand, 40, 0), 1);
    EXPECT_EQ(Log(), (std::vector<QString>{QStringLiteral("early ran 40")}));
}

TEST(BaseFrameTest, TheFrameOwnsItsDocumentAndIsListedWhileItLives)
{
    bool bDeleted = false;
    VXWin::HWnd hWnd = 0;
    {
        CLoggingFrame frame(std::make_unique<CCountedDocument>(bDeleted));
        hWnd = frame.GetSafeHwnd();
        ASSERT_NE(hWnd, 0u);
        EXPECT_EQ(
            std::count(CBaseFrame::FrameHandles().begin(), CBaseFrame::FrameHandles().end(), hWnd),
            1);
        frame.GetDocument()->SetTitle(QStringLiteral("Проект"));
        EXPECT_EQ(frame.windowTitle(),
                  QApplication::applicationName() + QStringLiteral(" - [Проект]"));
    }
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(
        std::count(CBaseFrame::FrameHandles().begin(), CBaseFrame::FrameHandles().end(), hWnd), 0);
}

TEST(BaseFrameTest, FirstShowUpdatesAndRestoresCloseUpdatesAndStores)
{
    Log().clear();
    StorePlacement(Placement({1, 1, 30, 40, 330, 240}));
    CLoggingFrame frame(std::make_unique<CBaseDocument>(nullptr));
    auto* pView = new CLoggingView(QStringLiteral("view"), &frame);
    frame.GetDocument()->Bind(pView);
    frame.show();
    frame.hide();
    frame.show();
    EXPECT_EQ(Log(), (std::vector<QString>{QStringLiteral("view:0"), QStringLiteral("frame:0")}));
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.geometry(), QRect(30, 40, 300, 200));

    Log().clear();
    frame.setGeometry(10, 20, 310, 200);
    frame.close();
    EXPECT_EQ(Log(),
              (std::vector<QString>{QStringLiteral("view:65535"), QStringLiteral("frame:65535")}));
    const auto key = CRegKey::Open(ERegHive::CurrentUser, kSection);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadBinary(QStringLiteral("FrameSettings")).value_or(QByteArray()).toHex(),
              Placement({1, 1, 10, 20, 320, 220}).toHex());
}

TEST(BaseFrameTest, StoredPlacementIsCheckedBeforeItIsApplied)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    ASSERT_NE(pScreen, nullptr);
    const QSize screen = pScreen->availableGeometry().size();
    const QRect kept(50, 60, 200, 100);
    struct SCase
    {
        const char* pName;
        std::optional<QByteArray> record;
        bool bMaximized;
        std::optional<QRect> geometry; // expected when not maximised
    };
    const std::vector<SCase> cases{
        {"no record", std::nullopt, true, std::nullopt},
        {"minimised is restored as normal", Placement({1, 2, 10, 20, 110, 120}), false,
         QRect(10, 20, 100, 100)},
        {"maximised", Placement({1, 3, 10, 20, 110, 120}), true, std::nullopt},
        {"right before left", Placement({1, 1, 110, 20, 10, 120}), true, std::nullopt},
        {"negative x both sides", Placement({1, 1, -300, 20, -10, 120}), true, std::nullopt},
        {"beyond the screen's height",
         Placement({1, 1, 10, screen.height() + 5, 110, screen.height() + 50}), true, std::nullopt},
        {"version 2 changes nothing", Placement({2, 1, 10, 20, 110, 120}), false, kept},
        {"short record changes nothing", Placement({1, 1, 10, 20, 110}), false, kept},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        CRegKey::Create(ERegHive::CurrentUser, kSection)
            ->DeleteValue(QStringLiteral("FrameSettings"));
        if (c.record)
            StorePlacement(*c.record);
        CLoggingFrame frame(std::make_unique<CBaseDocument>(nullptr));
        frame.setGeometry(kept);
        frame.RestoreSettings();
        EXPECT_EQ(frame.isMaximized(), c.bMaximized);
        if (c.geometry) {
            EXPECT_EQ(frame.geometry(), *c.geometry);
        }
    }
}
