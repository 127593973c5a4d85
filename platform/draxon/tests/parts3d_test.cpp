#include "platform/draxon/documentfile.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QCryptographicHash>
#include <QFile>

using namespace Draxon;

namespace {

class Parts3DTest : public CHostTest
{
protected:
    QString WritePart(const QString& sName, const QByteArray& content)
    {
        const QString sPath = TempPath(sName);
        QFile file(sPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return sPath;
    }
};

} // namespace

TEST_F(Parts3DTest, AnAssemblyLoadsItsPartsAndKeepsThemInItsFile)
{
    IDocument* pAssembly = App().AddDocument(EDocKind::Assembly3D);
    const QString sBody = WritePart("Корпус.prt", "корпус");
    IPart3D* pBody = pAssembly->AddPart(sBody, false);
    pAssembly->AddPart(TempPath("Болт М6.prt"), true);
    ASSERT_EQ(pAssembly->PartCount(), 2);
    EXPECT_FALSE(pBody->IsLoaded());
    pBody->Load();
    EXPECT_TRUE(pBody->IsLoaded());
    EXPECT_TRUE(pAssembly->IsModified());

    const QString sFile = TempPath("Сборка.dxd");
    pAssembly->SaveAs(sFile);
    std::unique_ptr<CDocument> pRead = CDocumentFile::Load(CApplication::Instance(), sFile);
    ASSERT_EQ(pRead->PartCount(), 2);
    EXPECT_FALSE(pRead->IsModified());
    const auto* pReadBody = static_cast<const CPart3D*>(pRead->Part(0));
    EXPECT_EQ(pReadBody->FilePath(), sBody);
    EXPECT_FALSE(pReadBody->IsLibraryPart());
    EXPECT_EQ(pReadBody->Content(), QCryptographicHash::hash("корпус", QCryptographicHash::Sha1));
    EXPECT_TRUE(pRead->Part(1)->IsLibraryPart());
    EXPECT_FALSE(pRead->Part(1)->IsLoaded());
}

TEST_F(Parts3DTest, OnlyAnAssemblyHasPartsAndAMissingFileLeavesThePartAsItWas)
{
    for (const EDocKind eKind : {EDocKind::Sheet, EDocKind::Part3D, EDocKind::Specification}) {
        IDocument* pDoc = App().AddDocument(eKind);
        EXPECT_EQ(pDoc->PartCount(), 0);
        EXPECT_THROW(pDoc->AddPart(TempPath("x.prt"), false), CVXError);
    }
    IDocument* pAssembly = App().AddDocument(EDocKind::Assembly3D);
    IPart3D* pPart = pAssembly->AddPart(WritePart("Вал.prt", "вал"), false);
    pPart->Load();
    pPart->SetFilePath(TempPath("нет.prt"));
    try {
        pPart->Load();
        ADD_FAILURE() << "a missing file was loaded";
    } catch (const CVXError& error) {
        EXPECT_EQ(error.Code(), errHostFile);
    }
    EXPECT_EQ(static_cast<CPart3D*>(pPart)->Content(),
              QCryptographicHash::hash("вал", QCryptographicHash::Sha1));
    EXPECT_THROW(pAssembly->Part(1), CVXError);
}
