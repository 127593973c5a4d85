#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/tests/descriptiontesting.h"
#include "main/symbols/tests/symbolfixture.h"

#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/project/projectcontainer.h"
#include "main/settings/settingstable.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

QByteArray Saved(const CUGOE3Container& symbols)
{
    omemstream out;
    symbols.Save(out);
    return out.bytes();
}

QByteArray SymbolRecord(const CUGOE3& symbol)
{
    omemstream out;
    symbol.Save(out);
    return out.bytes();
}

std::vector<std::uint32_t> IDs(const CUGOE3Container& symbols)
{
    std::vector<std::uint32_t> ids;
    for (const CUGOE3& symbol : symbols)
        ids.push_back(symbol.GetID());
    return ids;
}

} // namespace

// Symbols of the project's own container, drawn from descriptions of the project's cache.
class UGOE3ContainerTest : public SymbolFixture
{
protected:
    UGOE3ContainerTest()
    {
        m_project.GetUE3DContainer().Add(m_description);
        m_project.GetUE3DContainer().Add(Contact(7));
    }

    CUGOE3* AddSymbol(std::uint32_t nID, const CDPoint& at, const QUuid& guid)
    {
        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, m_pSheet, at, &symbols));
        pSymbol->SetDescription(m_project.GetUE3DContainer().Find(guid));
        return pSymbol;
    }

    bool LoadInto(CUGOE3Container& symbols, const QByteArray& bytes, QStringList& messages)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        const bool bRead = symbols.Load(ls);
        messages = ls.m_messages;
        return bRead && in.remaining() == 0;
    }
};

TEST_F(UGOE3ContainerTest, RecordIsTheCountThenEverySymbolAndADroppedSymbolIsReported)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    EXPECT_EQ(Saved(symbols).toHex(), "00000000");
    AddSymbol(4, CDPoint(10, 20), kSymbolGuid)->SetNeedsRedraw(true);
    AddSymbol(9, CDPoint(30, 20), TestGuid(7));
    AddSymbol(2, CDPoint(50, 20), kSymbolGuid);
    QByteArray expected("\x03\x00\x00\x00", 4);
    for (const CUGOE3& symbol : symbols)
        expected += SymbolRecord(symbol);
    const QByteArray bytes = Saved(symbols);
    ASSERT_EQ(bytes.toHex(), expected.toHex());

    CUGOE3Container loaded;
    loaded.SetOwner(&m_project);
    QStringList messages;
    ASSERT_TRUE(LoadInto(loaded, bytes, messages));
    EXPECT_EQ(IDs(loaded), (std::vector<std::uint32_t>{4, 9, 2}));
    EXPECT_EQ(Saved(loaded), bytes);
    EXPECT_EQ(loaded.Find(9)->GetItemContainer(), &loaded);
    EXPECT_EQ(loaded.Find(9)->GetDescription(), m_project.GetUE3DContainer().Find(TestGuid(7)));
    EXPECT_EQ(loaded.GetWaitingList(), std::vector<std::uint32_t>{4}) << "needs redraw";
    EXPECT_TRUE(messages.isEmpty());

    // Without its description the middle symbol is read past, dropped and reported.
    ASSERT_TRUE(loaded.Delete(nullptr, 9, false));
    ASSERT_TRUE(symbols.Delete(nullptr, 9, false));
    ASSERT_EQ(m_project.GetUE3DContainer().Find(TestGuid(7)), nullptr) << "its last use went";
    CUGOE3Container dropped;
    dropped.SetOwner(&m_project);
    EXPECT_TRUE(LoadInto(dropped, bytes, messages));
    EXPECT_EQ(IDs(dropped), (std::vector<std::uint32_t>{4, 2}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("9")) << messages[0].toStdString();
    EXPECT_FALSE(symbols.Delete(nullptr, 9, false));

    // A record cut short refuses the load.
    CUGOE3Container cut;
    cut.SetOwner(&m_project);
    EXPECT_THROW(LoadInto(cut, bytes.left(bytes.size() - 3), messages), CVXError);
    QByteArray counted = bytes;
    counted[3] = 0x7F; // a count beyond the bytes left
    CUGOE3Container refused;
    refused.SetOwner(&m_project);
    EXPECT_THROW(LoadInto(refused, counted, messages), CVXError);
    EXPECT_TRUE(refused.IsEmpty());
}

TEST_F(UGOE3ContainerTest, AddCopiesTheSourceAndQueriesFindSymbolsByDescription)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    const std::uint32_t nFirst = symbols.NewID();
    EXPECT_EQ(symbols.NewID(), nFirst + 1) << "kind 5 of the project";
    EXPECT_EQ(m_project.GetIDCounter(CUGOE3Container::kIDKind), nFirst + 2);

    CUGOE3 source(nFirst, m_pSheet, CDPoint(12, 34), &symbols);
    source.SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
    source.SetNamedFieldValue(CBCO());
    source.m_nReferenceType = 1;
    source.SetOrientation(nullptr, 3);
    CUGOE3* pAdded = symbols.Add(&source, true);
    EXPECT_EQ(pAdded->GetID(), nFirst);
    EXPECT_EQ(pAdded->GetSheet(), m_pSheet);
    EXPECT_EQ(pAdded->GetOrientation(), 3);
    EXPECT_EQ(pAdded->m_nReferenceType, 1);
    EXPECT_EQ(SymbolRecord(*pAdded), SymbolRecord(source));
    EXPECT_EQ(m_project.GetUE3DContainer().Find(kSymbolGuid)->GetUseCount(), 2);
    AddSymbol(nFirst + 1, CDPoint(0, 0), TestGuid(7));

    EXPECT_EQ(symbols.GetSymbolsByDescription(kSymbolGuid), std::vector<CUGOE3*>{pAdded});
    EXPECT_TRUE(symbols.GetSymbolsByDescription(TestGuid(8)).empty());
    EXPECT_TRUE(symbols.ClampNumbersInUse(kSymbolGuid).empty()) << "nothing connected";
    EXPECT_EQ(symbols.FindMacroObject(std::int32_t(nFirst)), pAdded);
}

// The project's symbols on a real host sheet with a real SQLite component database holding one
// contact.
class UGOE3ContainerDB : public UGOE3ContainerTest
{
protected:
    void SetUp() override
    {
        VXWin::CMessageBoxService::Clear();
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);

        m_contact = Contact(0, "Контакт НО");
        ASSERT_TRUE(OpenCatalogWithSymbol(m_dir.filePath("components.db"), m_contact));
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
        CUGODBSave::Instance().Close();
        VXWin::CMessageBoxService::Clear();
    }

    // The database's contact with a clamp moved by 5 downwards.
    void MoveClampInDatabase(std::size_t nClamp)
    {
        CUGOE3Description moved = m_contact;
        moved.m_ClampPoints[nClamp].point.y += 5;
        ASSERT_TRUE(CUGODBSave::Instance().UpdateSymbolStream(m_contact.GetGUID(), moved));
    }

    // A line from the right that ends at the symbol's clamp, joined to it.
    void ConnectLineAt(CUGOE3* pSymbol, std::int32_t nClamp)
    {
        const CDPoint clamp = pSymbol->GetClampPoint(nClamp);
        CLContainer& lines = m_project.GetLContainer();
        lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex,
                                                    m_project.GetNewID(1), m_pSheet,
                                                    CDPoint(clamp.x + 30, clamp.y), clamp, &lines));
        pSymbol->ConnectClampsToLines(m_pDoc);
        ASSERT_TRUE(m_project.GetPContainer().FindConPointOfObject(pSymbol, nClamp));
    }

    CUGOE3* AddDrawnContact(std::uint32_t nID, const CDPoint& at)
    {
        EXPECT_EQ(m_project.GetUE3DContainer().LoadDescription(m_contact.GetGUID()), 0);
        CUGOE3* pSymbol = AddSymbol(nID, at, m_contact.GetGUID());
        pSymbol->Draw(m_pDoc, true);
        return pSymbol;
    }

    QTemporaryDir m_dir;
    Draxon::IDocument* m_pDoc = nullptr;
    CUGOE3Description m_contact;
};

TEST_F(UGOE3ContainerDB, RefreshKeepsDescriptionsWhoseConnectedClampsWouldMove)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUE3DContainer& cache = m_project.GetUE3DContainer();
    const QUuid guid = m_contact.GetGUID();
    const std::vector<QUuid> mine = {guid};

    // No symbol uses the description: refreshed though a clamp moved.
    ASSERT_EQ(cache.LoadDescription(guid), 0);
    MoveClampInDatabase(0);
    symbols.RefreshDescriptions();
    EXPECT_EQ(m_project.RefreshedDescriptions(), mine);
    EXPECT_TRUE(m_project.NotRefreshedDescriptions().empty());
    EXPECT_EQ(cache.Find(guid)->m_ClampPoints[0].point.y, 5.0);
    symbols.ApplyRefreshedDescriptions(nullptr, nullptr);
    EXPECT_TRUE(m_project.RefreshedDescriptions().empty());
    EXPECT_FALSE(cache.Find(guid)->IsRefreshed());

    // Used, with a line at clamp 1 (the database's version again): moving clamp 2 is fine.
    ASSERT_TRUE(CUGODBSave::Instance().UpdateSymbolStream(guid, m_contact));
    symbols.RefreshDescriptions();
    ASSERT_EQ(m_project.RefreshedDescriptions(), mine);
    CUGOE3* pSymbol = AddDrawnContact(3, CDPoint(40, 30));
    ConnectLineAt(pSymbol, 1);
    EXPECT_EQ(symbols.ClampNumbersInUse(guid), std::vector<std::uint32_t>{1});
    MoveClampInDatabase(1);
    symbols.RefreshDescriptions();
    EXPECT_EQ(m_project.RefreshedDescriptions(), mine);
    EXPECT_TRUE(m_project.NotRefreshedDescriptions().empty());
    EXPECT_EQ(cache.Find(guid)->m_ClampPoints[1].point.y, 15.0);

    // Moving the connected clamp keeps the cached description.
    MoveClampInDatabase(0);
    symbols.RefreshDescriptions();
    EXPECT_TRUE(m_project.RefreshedDescriptions().empty());
    EXPECT_EQ(m_project.NotRefreshedDescriptions(), mine);
    EXPECT_EQ(cache.Find(guid)->m_ClampPoints[0].point.y, 0.0);
    EXPECT_EQ(cache.Find(guid)->m_ClampPoints[1].point.y, 15.0);
}

TEST_F(UGOE3ContainerDB, RefreshedSymbolsOnTheSheetAreRedrawnAndTheOthersWait)
{
    CUGOE3Container& symbols = m_project.GetUGOE3Container();
    CUGOE3* pHere = AddDrawnContact(3, CDPoint(40, 30));
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    CUGOE3* pThere = symbols.Add(CUGOE3(4, pOther, CDPoint(10, 10), &symbols));
    pThere->SetDescription(pHere->GetDescription());
    MoveClampInDatabase(1);
    symbols.RefreshDescriptions();
    ASSERT_EQ(m_project.RefreshedDescriptions().size(), 1u);
    m_project.NotRefreshedDescriptions() = {TestGuid(7)};

    symbols.ApplyRefreshedDescriptions(m_pDoc, m_pSheet);
    EXPECT_EQ(pHere->GetClampPoint(2).y, 45.0) << "points taken from the refreshed copy";
    EXPECT_FALSE(pHere->NeedsRedraw()) << "redrawn";
    EXPECT_TRUE(pThere->NeedsRedraw());
    EXPECT_EQ(symbols.GetWaitingList(), std::vector<std::uint32_t>{4});
    EXPECT_FALSE(pHere->GetDescription()->IsRefreshed());
    EXPECT_TRUE(m_project.RefreshedDescriptions().empty());
    EXPECT_TRUE(m_project.NotRefreshedDescriptions().empty());

    // Once more without a sheet: both wait, each listed once; a redraw takes one off.
    MoveClampInDatabase(0);
    symbols.RefreshDescriptions();
    symbols.ApplyRefreshedDescriptions(m_pDoc, nullptr);
    EXPECT_EQ(symbols.GetWaitingList(), (std::vector<std::uint32_t>{4, 3}));
    EXPECT_NE(pHere->Rebuild(m_pDoc), 0u);
    EXPECT_EQ(symbols.GetWaitingList(), std::vector<std::uint32_t>{4});
    const QUuid guid = pHere->GetDescription()->GetGUID();
    EXPECT_EQ(m_project.GetUE3DContainer().Find(guid)->GetUseCount(), 2)
        << "one use per symbol, however often it was refreshed";

    // Deleted with its drawing, the symbol leaves the sheet; with the last symbol the
    // description leaves the cache.
    const std::uint32_t nReference = pHere->GetReference();
    ASSERT_TRUE(m_pDoc->Object(nReference));
    ASSERT_TRUE(symbols.Delete(m_pDoc, 3, true));
    EXPECT_FALSE(m_pDoc->Object(nReference));
    EXPECT_EQ(symbols.Find(3), nullptr);
    ASSERT_TRUE(symbols.Delete(nullptr, 4, false));
    EXPECT_EQ(m_project.GetUE3DContainer().Find(guid), nullptr);
}

TEST_F(UGOE3ContainerDB, ASymbolShowingAnApparatusSurvivesSaveAndReopen)
{
    // New projects' working copies go below the test's folder.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("work")));
    constexpr int kTemporaryFolderSetting = 7;
    WriteStringSetting(kTemporaryFolderSetting, m_dir.filePath("work") + '/');

    m_project.SetName("Схема");
    ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Схема"));
    CUGOE3* pSymbol = AddDrawnContact(m_project.GetUGOE3Container().NewID(), CDPoint(40, 30));
    pSymbol->SetOrientation(m_pDoc, 2);
    // It shows an apparatus through an image of the apparatus's description, which takes its
    // own use of the symbol's description.
    CAppDescription description;
    description.SetGUID(QUuid::createUuid());
    CPartDescription& part = description.AddPart();
    part.SetGUID(QUuid::createUuid());
    part.m_Clamps.emplace_back().InitNew(QStringLiteral("1"));
    CUGOInAppDescription& drawn = description.AddImage(0);
    drawn.SetID(QUuid::createUuid());
    drawn.m_symbol = m_contact.GetGUID();
    drawn.m_ClampReferences = {{1, "1", part.GetClampGUID("1")}};
    ASSERT_EQ(m_project.GetADContainer().AddWithReferences(description), 0);
    CAppDescription* pDescription = m_project.GetADContainer().Find(description.GetGUID());
    CAppContainer& apparatus = m_project.GetAppContainer();
    CApparatus* pApparatus = apparatus.Add(CApparatus(9, pDescription, &apparatus));
    CUGOInAppDescription& image = pDescription->GetCircuitImages().front();
    pSymbol->SetApparatus(pApparatus, &image, false);
    const std::size_t nDrawn = m_pDoc->Object(pSymbol->GetReference())->Children().size();
    ASSERT_GT(nDrawn, 0u);
    m_project.GetProjectFile().SetPath(m_dir.filePath("Схема.vxp"));
    // The host writes the sheet's document into the working folder.
    const QString sSheetFile = m_project.GetProjectFile().GetSheetFilePath(*m_pSheet);
    m_pDoc->SaveAs(sSheetFile);
    m_pSheet->SetFilePath(sSheetFile);
    m_pSheet->SetEdited(true);
    const bool bSaved = m_project.SaveToFile(false);
    for (const auto& shown : VXWin::CMessageBoxService::Shown())
        ADD_FAILURE() << shown.sText.toStdString();
    ASSERT_TRUE(bSaved);

    CProject reopened;
    CProjectFile& file = reopened.GetProjectFile();
    file.SetPath(m_dir.filePath("Схема.vxp"));
    QByteArray block;
    ASSERT_EQ(file.Read(block, false), CProjectFile::kReadOk);
    imemstream in(block);
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();

    CUGOE3Container& symbols = reopened.GetUGOE3Container();
    ASSERT_EQ(symbols.GetCount(), 1u);
    CUGOE3* pLoaded = symbols.Find(pSymbol->GetID());
    ASSERT_TRUE(pLoaded);
    ASSERT_TRUE(pLoaded->GetSheet());
    EXPECT_EQ(pLoaded->GetSheet()->GetID(), m_pSheet->GetID());
    EXPECT_EQ(reopened.FindSheet(m_pSheet->GetID()), pLoaded->GetSheet());
    EXPECT_EQ(pLoaded->GetBasePoint().x, 40.0);
    EXPECT_EQ(pLoaded->GetBasePoint().y, 30.0);
    EXPECT_EQ(pLoaded->GetOrientation(), 2);
    ASSERT_TRUE(pLoaded->GetApparatus());
    EXPECT_EQ(pLoaded->GetApparatus(), reopened.GetAppContainer().Find(9));
    EXPECT_EQ(pLoaded->GetImageGUID(), image.GetID());
    EXPECT_EQ(pLoaded->GetClampNames(1), QStringList{"1"});
    EXPECT_EQ(pLoaded->FindClampPart(1), &pLoaded->GetApparatus()->GetParts().front());
    ASSERT_TRUE(pLoaded->GetDescription());
    EXPECT_EQ(pLoaded->GetDescription()->GetGUID(), m_contact.GetGUID());
    const CUGOE3Description* pCached = reopened.GetUE3DContainer().Find(m_contact.GetGUID());
    ASSERT_EQ(pCached, pLoaded->GetDescription());
    EXPECT_EQ(pCached->GetUseCount(), 2) << "the symbol's and the apparatus description's";
    EXPECT_EQ(Record(*pCached), Record(m_contact));
    EXPECT_EQ(SymbolRecord(*pLoaded), SymbolRecord(*pSymbol));

    // The sheet's document from the reopened file holds the symbol, which redraws into it.
    CloseTestHostDocuments();
    auto* pSheet = static_cast<CGraphSheet*>(pLoaded->GetSheet());
    QString sPath;
    ASSERT_TRUE(file.PrepareSheetFile(*pSheet, sPath));
    Draxon::IDocument* pDoc = TestHost().OpenDocument(sPath);
    ASSERT_TRUE(pDoc);
    ASSERT_TRUE(pSheet->GetStorage().Attach(pDoc, true));
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    ResetHostObjectCache();
    const std::uint32_t nReference = pLoaded->GetReference();
    ASSERT_NE(nReference, 0u) << "found by its library attribute";
    pDoc->Object(nReference)->Children().front()->Delete();
    EXPECT_EQ(pLoaded->Rebuild(pDoc), nReference);
    EXPECT_EQ(pDoc->Object(nReference)->Children().size(), nDrawn);
    CProjectContainer::Instance().SetActiveSheet(m_pSheet);
}
