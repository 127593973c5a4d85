#include "libs/shared/ui/bitmapctrl.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace VX_Shared;

namespace {

QImage Solid(int nWidth, int nHeight, QColor color = Qt::red)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A shown control whose client area is exactly the given size.
class BitmapCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.resize(400, 300);
        m_ctrl = new CBitmapCtrl;
        m_ctrl->Create(QRect(0, 0, 300, 200), &m_parent);
        const int nFrame = m_ctrl->frameWidth();
        m_ctrl->resize(300 + 2 * nFrame, 200 + 2 * nFrame);
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    QWidget m_parent;
    CBitmapCtrl* m_ctrl = nullptr;
};

} // namespace

TEST_F(BitmapCtrlTest, ASmallImageIsCentredWithoutScrollBars)
{
    ASSERT_EQ(m_ctrl->SetBitmap(Solid(100, 50)), S_OK);
    const QImage shown = m_ctrl->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 75), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(199, 124), QColor(Qt::red)); // the whole image, not a shrunk one
    EXPECT_EQ(shown.pixelColor(99, 74), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(200, 125), QColor(Qt::white));
    EXPECT_FALSE(m_ctrl->IsHorzBarShown());
    EXPECT_FALSE(m_ctrl->IsVertBarShown());
}

TEST_F(BitmapCtrlTest, ZoomShowsAScrollBarCentredOnTheImage)
{
    // 40 pixels high, so that at scale 4 no vertical bar takes width from the client area.
    m_ctrl->SetBitmap(Solid(100, 40));
    QImage target(300, 200, QImage::Format_RGB32);
    QPainter painter(&target);
    ASSERT_EQ(m_ctrl->DrawImg(painter, QRect(0, 0, 300, 200), 0, 0, 4), S_OK);
    EXPECT_TRUE(m_ctrl->IsHorzBarShown());
    EXPECT_FALSE(m_ctrl->IsVertBarShown());
    EXPECT_EQ(m_ctrl->HorzRange().nMin, 0);
    EXPECT_EQ(m_ctrl->HorzRange().nMax, 175);
    EXPECT_EQ(m_ctrl->HorzRange().nPage, 75);
    m_ctrl->SetScale(4, false);
    EXPECT_EQ(m_ctrl->Position().x(), 50);

    // Page right moves by 10 only while the page stays inside the range.
    const struct
    {
        int nFrom;
        int nTo;
    } pages[] = {{0, 10}, {95, 95}, {90, 100}};
    for (const auto& c : pages) {
        m_ctrl->OnHScroll(CBitmapCtrl::eThumbPosition, c.nFrom);
        m_ctrl->OnHScroll(CBitmapCtrl::ePageDown, 0);
        EXPECT_EQ(m_ctrl->Position().x(), c.nTo) << c.nFrom;
    }
}

TEST_F(BitmapCtrlTest, DraggingLeftScrollsRightWithinTheRange)
{
    m_ctrl->SetBitmap(Solid(100, 40));
    m_ctrl->SetScale(4, true);
    ASSERT_TRUE(m_ctrl->IsHorzBarShown());
    m_ctrl->OnHScroll(CBitmapCtrl::eThumbPosition, 20);
    QWidget* pView = m_ctrl->viewport();
    QTest::mousePress(pView, Qt::LeftButton, {}, QPoint(150, 50));
    QTest::mouseMove(pView, QPoint(120, 50));
    EXPECT_EQ(m_ctrl->Position().x(), 50);
    QTest::mouseMove(pView, QPoint(20, 50)); // beyond maximum − page: refused
    EXPECT_EQ(m_ctrl->Position().x(), 50);
    QTest::mouseRelease(pView, Qt::LeftButton, {}, QPoint(20, 50));
}

TEST_F(BitmapCtrlTest, FitAndBadScalesNeverBreakTheView)
{
    m_ctrl->SetFitToRectOnSize(true);
    const QByteArray png = Png(Solid(1000, 500));
    ASSERT_EQ(m_ctrl->LoadFromBuf(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                  static_cast<std::uint32_t>(png.size())),
              S_OK);
    EXPECT_DOUBLE_EQ(m_ctrl->GetScaleToFit(), 0.3);
    EXPECT_DOUBLE_EQ(m_ctrl->GetScale(), 0.3);
    m_ctrl->SetFitToRectOnSize(false);
    m_ctrl->SetScale(2, false);
    for (double dBad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()}) {
        m_ctrl->SetScale(dBad, true);
        EXPECT_DOUBLE_EQ(m_ctrl->GetScale(), 2) << dBad;
    }
    m_ctrl->resize(0, 0);
    EXPECT_DOUBLE_EQ(m_ctrl->GetScaleToFit(), 1.0);
}

TEST_F(BitmapCtrlTest, BuffersAndFilesDecodeByContent)
{
    const QByteArray png = Png(Solid(30, 20, Qt::blue));
    ASSERT_EQ(m_ctrl->LoadFromBuf(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                  static_cast<std::uint32_t>(png.size())),
              S_OK);
    EXPECT_EQ(m_ctrl->ImageSize(), QSize(30, 20));

    QTemporaryDir dir;
    QFile file(dir.filePath("picture.emf")); // the extension does not decide
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    m_ctrl->SetFitToRectOnSize(true);
    ASSERT_EQ(m_ctrl->LoadFile(file.fileName()), S_OK);
    EXPECT_DOUBLE_EQ(m_ctrl->GetScale(), 10.0); // 300 / 30 and 200 / 20
    EXPECT_EQ(m_ctrl->LoadFile(dir.filePath("missing.png")), E_FAIL);
    EXPECT_FALSE(m_ctrl->HasImage());
}

TEST_F(BitmapCtrlTest, AFailedLoadLeavesAnEmptyViewThatStillTakesABitmap)
{
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(m_ctrl->LoadFromBuf(garbage, sizeof garbage), E_FAIL);
    EXPECT_FALSE(m_ctrl->HasImage());
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter painter(&target);
    EXPECT_EQ(m_ctrl->DrawImg(painter, QRect(0, 0, 10, 10), 0, 0, 1), E_UNEXPECTED);
    EXPECT_EQ(m_ctrl->viewport()->grab().toImage().pixelColor(150, 100), QColor(Qt::white));

    ASSERT_EQ(m_ctrl->SetBitmap(Solid(300, 200, Qt::green)), S_OK);
    EXPECT_EQ(m_ctrl->viewport()->grab().toImage().pixelColor(150, 100), QColor(Qt::green));
    ASSERT_EQ(m_ctrl->SetBitmap(QImage()), S_OK);
    EXPECT_EQ(m_ctrl->viewport()->grab().toImage().pixelColor(150, 100), QColor(Qt::white));
}
