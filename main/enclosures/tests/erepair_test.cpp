#include "main/enclosures/tests/enclosurefixture.h"

#include "platform/core/cp1251.h"
#include "platform/win/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSlashes(74, QLatin1Char('/'));
const QString kDashes = QStringLiteral("// ") + QString(71, QLatin1Char('-'));

class ProductRepair : public EnclosureFixture
{
protected:
    void SetUp() override
    {
        EnclosureFixture::SetUp();
        m_project.SetName(QStringLiteral("Стенд"));
        VXWin::CProcess::ClearOpenedDocuments();
    }
    void TearDown() override
    {
        const QString sFolder = m_project.GetProjectFile().GetWorkingFolder();
        if (!sFolder.isEmpty())
            QDir(sFolder).removeRecursively();
        EnclosureFixture::TearDown();
    }
    // The logs opened for the user since the start of the test, as local paths.
    static QStringList OpenedLogs()
    {
        QStringList paths;
        for (const QString& sUrl : VXWin::CProcess::OpenedDocuments())
            paths << QUrl(sUrl).toLocalFile();
        return paths;
    }
    static QByteArray Bytes(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ProductRepair, TheFirstPassMakesMissingProductsFromPresentDescriptions)
{
    CEBox* pBox = Box("Ш");
    pBox->m_catalogueRecord = Description("Шкаф");
    pBox->m_nProductItemID = 9999;
    CESurface* pSurface = Surface(pBox, "П");
    pSurface->m_catalogueRecord = Description("Панель");
    CESurface* pUnknown = Surface(pBox, "Н");
    pUnknown->m_catalogueRecord = QUuid::createUuid();
    pUnknown->m_nProductItemID = 8888;
    CESurface* pPresent = Surface(pBox, "Е");
    pPresent->m_catalogueRecord = pSurface->m_catalogueRecord;
    const COtherItem* pHeld = Item(pPresent->m_catalogueRecord);
    pPresent->m_nProductItemID = pHeld->GetID();

    Enclosures().CheckProductItems();
    const COtherItem* pBoxItem = m_project.GetOIContainer().Find(pBox->m_nProductItemID);
    ASSERT_TRUE(pBoxItem);
    EXPECT_EQ(pBoxItem->GetOwner(), pBoxItem) << "an enclosure's product owns itself";
    EXPECT_EQ(pBoxItem->GetDescription()->GetName(), "Шкаф");
    const COtherItem* pSurfaceItem = m_project.GetOIContainer().Find(pSurface->m_nProductItemID);
    ASSERT_TRUE(pSurfaceItem);
    EXPECT_EQ(pSurfaceItem->GetOwner(), nullptr);
    EXPECT_EQ(pUnknown->m_nProductItemID, 8888u) << "no description: nothing changes";
    EXPECT_EQ(pPresent->m_nProductItemID, pHeld->GetID());
    EXPECT_EQ(m_project.GetOIContainer().GetCount(), 3u);

    // A record GUID zero but for its last byte makes the description's product kind 2.
    COIDescription typed;
    typed.SetGUID(QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7));
    m_project.GetOIDContainer().Add(typed);
    CESurface* pTyped = Surface(pBox, "Т");
    pTyped->m_catalogueRecord = typed.GetGUID();
    Enclosures().CheckProductItems();
    EXPECT_EQ(m_project.GetOIDContainer().Find(typed.GetGUID())->m_nKind, 2);
    EXPECT_NE(pTyped->m_nProductItemID, 0u);

    // The dependents walk of a product that owns itself ends.
    EXPECT_TRUE(m_project.CollectDependentItems(*pBoxItem).empty());
}

TEST_F(ProductRepair, TheSecondPassSplitsSharedProductsAndSweepsStrayAccessoriesIntoALog)
{
    ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Стенд"));
    const QUuid cabinet = Description("Шкаф");
    const QUuid panel = Description("Панель");
    const QUuid screw = Description("Винт");
    COtherItem* pShared = Item(cabinet);
    const std::uint32_t nShared = pShared->GetID();
    const std::uint32_t nSharedScrew = Item(screw, pShared)->GetID();
    COtherItem* pOwn = Item(panel);
    COtherItem* pOwnScrew = Item(screw, pOwn);
    COtherItem* pStray = Item(panel);
    const std::uint32_t nStray = pStray->GetID();
    const std::uint32_t nStrayScrew = Item(screw, pStray)->GetID();
    const std::uint32_t nSilent = Item(panel)->GetID();
    CApparatus* pApparatus = Apparatus(1, "K1");
    COtherItem* pOnApparatus = Item(screw, pApparatus);

    CEBox* pBox = Box("Ш");
    pBox->m_nProductItemID = nShared;
    CESurface* pFirst = Surface(pBox, "П1");
    pFirst->m_nProductItemID = nShared;
    pFirst->m_catalogueRecord = panel;
    CESurface* pSecond = Surface(pBox, "П2");
    pSecond->m_nProductItemID = nShared;
    pSecond->m_catalogueRecord = QUuid::createUuid();
    CESurface* pOwner = Surface(pBox, "П3");
    pOwner->m_nProductItemID = pOwn->GetID();

    Enclosures().RepairAccessories();
    EXPECT_EQ(pBox->m_nProductItemID, nShared) << "the enclosure keeps the item while it exists";
    EXPECT_TRUE(HasItemID(nShared));
    EXPECT_FALSE(HasItemID(nSharedScrew));
    EXPECT_FALSE(HasItemID(nStray));
    EXPECT_FALSE(HasItemID(nStrayScrew));
    EXPECT_FALSE(HasItemID(nSilent));
    EXPECT_TRUE(HasItemID(pOwn->GetID()) && HasItemID(pOwnScrew->GetID()));
    EXPECT_TRUE(HasItemID(pOnApparatus->GetID()))
        << "an accessory of an apparatus is never touched";
    ASSERT_NE(pFirst->m_nProductItemID, 0u);
    EXPECT_NE(pFirst->m_nProductItemID, nShared);
    EXPECT_TRUE(HasItemID(pFirst->m_nProductItemID));
    EXPECT_EQ(pSecond->m_nProductItemID, 0u) << "no description: no item";

    const QString sLog = QDir(m_project.GetProjectFile().GetWorkingFolder())
                             .filePath(QStringLiteral("vx_ecomponents_log.txt"));
    EXPECT_EQ(OpenedLogs(), QStringList{sLog});
    const QString sExpected =
        kSlashes + "\n// При открытии проекта были обнаружены некорректные" +
        "\n// сопутствующие у оболочек или поверхностей, которые" +
        "\n// были удалены из проекта.\n" + kDashes + "\n// Проект: Стенд" + "\n// Версия: 0\n" +
        kDashes + "\n" + kSlashes + "\n" +
        "\n// На оболочках и/или поверхностях некорректные данные об установленных " +
        "\n// сопутствующих. Данные о них удалены: \n// \n// Ш\n// П1\n// П2\n// \n" + kDashes +
        "\n// У оболочек и/или поверхностей были удалены следующие сопутствующие:\n// " +
        "\n// Группа Винт\n// \n" + kDashes +
        "\n// Удалены следующие сопутствующие находящие вне оболочек и поверхностей:\n// " +
        "\n// Группа Винт\n// \n" + kDashes +
        "\n// Для поверхностей не найдено описание изделия, изделие не создано:\n// " +
        "\n// Ш - П2\n// " + kSlashes;
    QString sCrLf = sExpected;
    sCrLf.replace("\n", "\r\n");
    const QByteArray bytes = Bytes(sLog);
    EXPECT_EQ(bytes, VXText::toCp1251(sCrLf));
    EXPECT_FALSE(bytes.endsWith('\n'));
}

TEST_F(ProductRepair, SharedProductsWithoutAccessoriesWriteNoLog)
{
    const QUuid panel = Description("Панель");
    const std::uint32_t nShared = Item(panel)->GetID();
    CEBox* pBox = Box("Ш");
    for (const char* psz : {"П1", "П2"}) {
        CESurface* pSurface = Surface(pBox, psz);
        pSurface->m_nProductItemID = nShared;
        pSurface->m_catalogueRecord = panel;
    }
    Enclosures().RepairAccessories();
    const CESurface& first = pBox->GetSurfaceList().front();
    const CESurface& second = pBox->GetSurfaceList().back();
    EXPECT_NE(first.m_nProductItemID, nShared);
    EXPECT_NE(second.m_nProductItemID, nShared);
    EXPECT_NE(first.m_nProductItemID, second.m_nProductItemID);
    EXPECT_TRUE(HasItemID(first.m_nProductItemID) && HasItemID(second.m_nProductItemID));
    EXPECT_TRUE(OpenedLogs().isEmpty());
}

TEST_F(ProductRepair, WithoutAWorkingFolderTheLogIsANewPrivateFile)
{
    const QUuid panel = Description("Панель");
    COtherItem* pStray = Item(panel);
    Item(panel, pStray);
    Enclosures().RepairAccessories();
    Enclosures().RepairAccessories();
    ASSERT_EQ(OpenedLogs().size(), 1) << "the second run finds nothing";
    const QFileInfo log(OpenedLogs().front());
    EXPECT_NE(log.fileName(), "vx_ecomponents_log.txt");
    EXPECT_TRUE(log.fileName().startsWith("vx_ecomponents_log"));
    EXPECT_EQ(log.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    EXPECT_TRUE(Bytes(log.filePath()).contains(VXText::toCp1251("// Группа Панель")));
    QFile::remove(log.filePath());
}

TEST_F(ProductRepair, AProjectOfTheCurrentFormatIsNotRepairedOnOpen)
{
    const QUuid panel = Description("Панель");
    COtherItem* pStray = Item(panel);
    Item(panel, pStray);
    omemstream out;
    WriteString(out, "Проект");
    m_project.Save(out);
    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(loaded.GetOIContainer().GetCount(), 2u);
    EXPECT_TRUE(OpenedLogs().isEmpty());
}
