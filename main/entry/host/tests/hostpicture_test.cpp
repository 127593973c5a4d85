#include "main/entry/host/hostpicture.h"
#include "main/entry/host/tests/hostfixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace Draxon;

namespace {

// Points the process's temporary folder at a fresh folder while it lives.
class CTempFolderOverride
{
public:
    CTempFolderOverride() : m_sOld(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_dir.path().toUtf8()); }
    ~CTempFolderOverride() { qputenv("TMPDIR", m_sOld); }
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QString FilePath(const QString& sName) const { return m_dir.filePath(sName); }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_sOld;
};

} // namespace

using HostPictureTest = CHostAccessTest;

TEST_F(HostPictureTest, TemporaryDocumentIsInvisibleAndActiveAndIsClosedAtTheEnd)
{
    IDocument* pSheet = NewSheet();
    const CTempFolderOverride temp;
    ASSERT_EQ(QDir::tempPath(), temp.Path());
    {
        const CTemporaryHostDocument temporary;
        IDocument* pDoc = temporary.Document();
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(pDoc->Kind(), EDocKind::Fragment);
        EXPECT_FALSE(pDoc->IsVisible());
        EXPECT_EQ(App().ActiveDocument(), pDoc);
        Add(pDoc, EObjType::Segment, {{0, 0}, {20, 10}});

        const std::optional<QByteArray> png = HostDocumentPicture(pDoc, EPictureFormat::Png);
        ASSERT_TRUE(png.has_value());
        // 20.5 x 10.5 mm at 10 dots per millimetre.
        EXPECT_EQ(QImage::fromData(*png, "PNG").size(), QSize(205, 105));
        const std::optional<QByteArray> svg = HostDocumentPicture(pDoc, EPictureFormat::Svg);
        ASSERT_TRUE(svg.has_value());
        EXPECT_TRUE(svg->contains("viewBox=\"0 0 20.5 10.5\""));
        EXPECT_EQ(temp.Entries(), QStringList()) << "the picture's folder is gone";

        const QString sPath = temp.FilePath("symbol.svg");
        EXPECT_TRUE(SaveHostDocumentPicture(pDoc, sPath, EPictureFormat::Svg));
        EXPECT_TRUE(QFile::exists(sPath));
    }
    EXPECT_EQ(App().DocumentCount(), 1);
    EXPECT_EQ(App().ActiveDocument(), pSheet);
}

TEST_F(HostPictureTest, PictureThatTheHostCannotWriteIsAnsweredAsFailure)
{
    const CTempFolderOverride temp;
    const CTemporaryHostDocument temporary;
    IDocument* pDoc = temporary.Document();
    EXPECT_FALSE(HostDocumentPicture(pDoc, EPictureFormat::Svg).has_value()) << "nothing drawn";
    EXPECT_EQ(temp.Entries(), QStringList());
    Add(pDoc, EObjType::Point, {{0, 0}});
    EXPECT_FALSE(HostDocumentPicture(nullptr, EPictureFormat::Png).has_value());
    EXPECT_FALSE(SaveHostDocumentPicture(pDoc, QString(), EPictureFormat::Png));
    EXPECT_FALSE(SaveHostDocumentPicture(pDoc, temp.FilePath("none/a.png"), EPictureFormat::Png));
    EXPECT_FALSE(SaveHostDocumentPicture(nullptr, temp.FilePath("a.png"), EPictureFormat::Png));
    EXPECT_EQ(temp.Entries(), QStringList());
}
