// Circuit symbols inserted on a project sheet open in the real host, from the demo catalogue:
// the symbol choice, the phantom's point, the designation and the apparatus properties answered
// from the dialog queue; Escape, Cancel, the conditional insertion, the refusal and the database
// error; and the two placements the properties dialog asks for.

#include "main/placement/creators/ugoe3creator.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/appdescription.h"
#include "main/placement/events/baseevent.h"
#include "main/project/documentbase.h"
#include "main/project/tests/sheetfixture.h"
#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/application.h"
#include "platform/win/namedevent.h"
#include "platform/win/ui/dialogservice.h"

namespace {

const QString kContactor = QStringLiteral("КМИ-11210 25А 230В 1НО");

class UGOE3CreatorTest : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        ResetTestHost();
        ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath("components.db")));
        m_pInserting =
            VXWin::CNamedEvent::Create(QStringLiteral("VXInsertingUGOEvent"), false, false);
        VXWin::CDialogService::Clear();
        WriteSetting(11, 0);
        WriteSetting(12, 0);
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
        m_pSheet = OpenSheet(0);
        ASSERT_NE(m_pSheet, nullptr);
        m_pDoc = CDA::GetDraxonApplication()->ActiveDocument();
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        Draxon::CApplication::Instance().CloseAllDocuments();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
        CUGODBSave::Instance().Close();
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << "a dialog was not shown";
        VXWin::CDialogService::Clear();
        WriteSetting(11, 0);
        WriteSetting(12, 0);
        CProjectFileTest::TearDown();
    }
    CGraphSheet* OpenSheet(int nDocumentType) { return OpenNewSheet(*m_pProject, nDocumentType); }
    static void Choose(const QString& sFolder, const QString& sSymbol,
                       const QString& sButton = "ok")
    {
        VXWin::CDialogService::QueueAnswer(
            {"Выбор УГО", {{"folders", "УГО/" + sFolder}, {"symbols", sSymbol}}, {sButton}});
    }
    static void Properties(std::vector<std::pair<QString, QString>> values,
                           const QString& sButton = "ok")
    {
        VXWin::CDialogService::QueueAnswer({"Свойства аппарата", std::move(values), {sButton}});
    }
    static void CloseChoice() { VXWin::CDialogService::QueueAnswer({"Выбор УГО", {}, {"cancel"}}); }
    static void Point(std::optional<QPointF> point)
    {
        Draxon::CApplication::Instance().QueuePointAnswer(point);
    }
    CUGOE3Container& Symbols() const { return m_pProject->GetUGOE3Container(); }
    // Every text drawn in the document, at any depth.
    QStringList Texts() const
    {
        QStringList texts;
        std::vector<Draxon::IDrawingObject*> pending = m_pDoc->Objects();
        while (!pending.empty()) {
            Draxon::IDrawingObject* pObject = pending.back();
            pending.pop_back();
            if (pObject->Type() == Draxon::EObjType::Text)
                texts << pObject->Data().sText;
            for (Draxon::IDrawingObject* pChild : pObject->Children())
                pending.push_back(pChild);
        }
        return texts;
    }
    bool Inserting() const { return m_pInserting->Wait(0) == VXWin::EWaitResult::Signalled; }

    QTemporaryDir m_dir;
    std::unique_ptr<VXWin::CNamedEvent> m_pInserting;
    CProject* m_pProject = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};

} // namespace

TEST_F(UGOE3CreatorTest, TheChosenSymbolStandsAtThePointWithItsDesignationAndApparatus)
{
    Choose("Аппараты", "Катушка контактора");
    Point(QPointF(50.004, 80.006));
    Properties({{"designation", "KM1"}, {"component", kContactor}});
    const std::size_t nBefore = m_pDoc->ObjectCount();
    CUGOE3Creator creator;
    auto* pSymbol = dynamic_cast<CUGOE3*>(creator.Run());
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_FALSE(Inserting());
    EXPECT_EQ(Symbols().Find(pSymbol->GetID()), pSymbol);
    EXPECT_EQ(pSymbol->GetSheet(), m_pSheet);
    EXPECT_DOUBLE_EQ(pSymbol->GetBasePoint().x, 50.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBasePoint().y, 80.01);
    EXPECT_EQ(pSymbol->GetDescription()->GetGUID(), CatalogSymbol("Катушка контактора"));
    EXPECT_EQ(pSymbol->GetDesignation().GetCode(), "KM1");

    // The apparatus the specification lists: the catalogue's component, designated as its symbol.
    CApparatus* pApparatus = pSymbol->GetApparatus();
    ASSERT_NE(pApparatus, nullptr);
    EXPECT_EQ(m_pProject->GetAppContainer().Find(pApparatus->GetID()), pApparatus);
    ASSERT_NE(pApparatus->GetDescription(), nullptr);
    EXPECT_EQ(CUGODBSave::Instance().GetRecordName(pApparatus->GetDescription()->GetGUID()),
              kContactor);
    EXPECT_EQ(pApparatus->GetFullBCO().GetCode(), "KM1");
    ASSERT_NE(pSymbol->GetImage(), nullptr);
    EXPECT_EQ(pSymbol->GetImage()->m_symbol, pSymbol->GetDescription()->GetGUID());

    // One drawing with its designation and clamp texts; the phantom left with the request.
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore + 1);
    const std::uint32_t nReference = pSymbol->GetReference();
    ASSERT_NE(nReference, 0u);
    Draxon::IDrawingObject* pDrawing = m_pDoc->Object(nReference);
    ASSERT_NE(pDrawing, nullptr);
    EXPECT_EQ(pDrawing->Type(), Draxon::EObjType::Macro);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("KM1")) << texts.join(' ').toStdString();
    // The clamp fields name the apparatus's clamps.
    for (const auto& [szField, szClamp] : {std::pair("Зажим1", "A1"), std::pair("Зажим2", "A2")}) {
        const CTextFieldValueDB* pValue = pSymbol->GetHolder().FindValue(szField);
        ASSERT_NE(pValue, nullptr) << szField;
        EXPECT_EQ(pValue->GetText(), szClamp);
    }
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(UGOE3CreatorTest, EscapeAndCancelLeaveNeitherSymbolNorDrawing)
{
    const std::size_t nBefore = m_pDoc->ObjectCount();
    // Escape at the point, then Cancel in the properties of the placed symbol.
    Choose("Аппараты", "Катушка контактора");
    Point(std::nullopt);
    CUGOE3Creator creator;
    EXPECT_EQ(creator.Run(), nullptr);
    Choose("Сигнализация", "Лампа сигнальная");
    Point(QPointF(20, 20));
    Properties({{"designation", "HL1"}}, "cancel");
    EXPECT_EQ(creator.Run(), nullptr);
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_EQ(m_pProject->GetAppContainer().GetCount(), 0u);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore);
    EXPECT_FALSE(Inserting());
}

TEST_F(UGOE3CreatorTest, FreeCodesNumberTheSymbolsAndAGivenCodeIsKept)
{
    // Kept open, the choice comes back after each insertion until it is closed.
    WriteSetting(12, 1);
    Choose("Аппараты/Контакты", "Кнопка НО");
    Point(QPointF(10, 10));
    Properties({});
    Choose("Аппараты/Контакты", "Кнопка НО");
    Point(QPointF(30, 10));
    Properties({});
    Choose("Аппараты/Контакты", "Кнопка НО");
    Point(QPointF(50, 10));
    Properties({{"designation", "SB7"}});
    CloseChoice();
    CUGOE3Creator creator;
    CUGOBase* pLast = creator.Run();
    ASSERT_NE(pLast, nullptr);
    QStringList codes;
    for (const CUGOE3& symbol : Symbols())
        codes << symbol.GetDesignation().GetCode();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"1", "2", "SB7"}));
    EXPECT_EQ(static_cast<CUGOE3*>(pLast)->GetDesignation().GetCode(), "SB7");
    // No component chosen: no apparatus.
    EXPECT_EQ(m_pProject->GetAppContainer().GetCount(), 0u);
}

TEST_F(UGOE3CreatorTest, SymbolsOfOneDesignationAndComponentShareTheApparatus)
{
    Choose("Аппараты", "Катушка контактора");
    Point(QPointF(10, 50));
    Properties({{"designation", "KM1"}, {"component", kContactor}});
    CUGOE3Creator creator;
    auto* pCoil = dynamic_cast<CUGOE3*>(creator.Run());
    ASSERT_NE(pCoil, nullptr);
    Choose("Аппараты/Контакты", "Вспомогательный контакт НО");
    Point(QPointF(60, 50));
    Properties({{"designation", "KM1"}, {"component", kContactor}});
    auto* pContact = dynamic_cast<CUGOE3*>(creator.Run());
    ASSERT_NE(pContact, nullptr);
    EXPECT_EQ(m_pProject->GetAppContainer().GetCount(), 1u);
    EXPECT_EQ(pContact->GetApparatus(), pCoil->GetApparatus());
    ASSERT_NE(pContact->GetImage(), nullptr);
    EXPECT_NE(pContact->GetImage(), pCoil->GetImage());
}

TEST_F(UGOE3CreatorTest, AConditionalInsertionDrawsOnlyLibraryGraphicsWithTheTextsGiven)
{
    Choose("Сигнализация", "Лампа сигнальная", "Условная вставка");
    Point(QPointF(40, 40));
    VXWin::CDialogService::QueueAnswer({"Текстовые поля УГО", {{"БЦО", "HL9"}}, {"ok"}});
    const std::size_t nBefore = m_pDoc->ObjectCount();
    CUGOE3Creator creator;
    EXPECT_EQ(creator.Run(), nullptr);
    EXPECT_EQ(Symbols().GetCount(), 0u);
    ASSERT_EQ(m_pDoc->ObjectCount(), nBefore + 1);
    Draxon::IDrawingObject* pGroup = m_pDoc->Objects().back();
    std::int32_t nKey2 = 0;
    GetLibraryAttribute(pGroup->Reference(), &nKey2);
    EXPECT_EQ(nKey2, 47);
    EXPECT_EQ(pGroup->Data().sText, "Voltrix");
    EXPECT_EQ(pGroup->Data().props, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains("HL9")) << texts.join(' ').toStdString();
    EXPECT_FALSE(texts.contains("HL")) << "the description's own text was replaced";
}

TEST_F(UGOE3CreatorTest, OtherSheetsAndUnknownSymbolsInsertNothing)
{
    // A layout sheet takes no symbol of this kind: refused before the choice.
    ASSERT_NE(OpenSheet(4), nullptr);
    CUGOE3Creator creator;
    EXPECT_EQ(creator.Run(), nullptr);
    ASSERT_FALSE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sCaption, "Невозможно вставить УГО");
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sText,
              "Для вставки УГО необходимо открыть документ\nпри помощи менеджера проектов.");

    // A symbol the database does not hold: its error and nothing else.
    VXWin::CMessageBoxService::Clear();
    Draxon::IDocument* pDoc = CDA::GetDraxonApplication()->ActiveDocument();
    const std::size_t nBefore = pDoc->ObjectCount();
    EXPECT_EQ(creator.Create(pDoc, m_pSheet, QUuid::createUuid(), false, 0), nullptr);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sCaption, "Ошибка");
    EXPECT_EQ(pDoc->ObjectCount(), nBefore);
    EXPECT_EQ(Symbols().GetCount(), 0u);
}

TEST_F(UGOE3CreatorTest, MoreSymbolsOfAnApparatusTakeTheFirstAllowedOrientation)
{
    Choose("Аппараты", "Катушка контактора");
    Point(QPointF(10, 50));
    Properties({{"designation", "KM2"}, {"component", kContactor}});
    CUGOE3Creator creator;
    auto* pCoil = dynamic_cast<CUGOE3*>(creator.Run());
    ASSERT_NE(pCoil, nullptr);
    CApparatus* pApparatus = pCoil->GetApparatus();
    ASSERT_NE(pApparatus, nullptr);

    // The demo's symbols allow only 0°: a default of 90° is not theirs.
    WriteSetting(11, 2);
    std::list<CUGOInAppDescription>& images = pApparatus->GetDescription()->GetCircuitImages();
    ASSERT_GE(images.size(), 2u);
    CUGOInAppDescription& mainContact = *std::next(images.begin());
    // The part's symbol keeps no contact text of the designation it is given.
    CBCO given = pCoil->GetDesignation();
    CBCO::SField contact = given.GetField(3);
    contact.m_strText = QStringLiteral("13");
    given.SetField(3, contact);
    given.Update();
    Point(QPointF(40, 50));
    CUGOE3* pPart =
        creator.CreateForApparatusPart(m_pDoc, m_pSheet, mainContact, pApparatus, given, nullptr);
    ASSERT_NE(pPart, nullptr);
    EXPECT_EQ(pPart->GetOrientation(), 0);
    EXPECT_EQ(pPart->GetApparatus(), pApparatus);
    EXPECT_EQ(pPart->GetImage(), &mainContact);
    EXPECT_TRUE(pPart->GetDesignation().GetField(3).m_strText.isEmpty());

    Point(QPointF(70, 50));
    CBCO other = pCoil->GetDesignation();
    other.SetCodes("KM3", QString());
    other.Update();
    CUGOE3* pCopy = creator.CreateFromSymbol(m_pDoc, m_pSheet, other, *pCoil);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetOrientation(), 0);
    EXPECT_EQ(pCopy->GetDesignation().GetCode(), "KM3");
    EXPECT_EQ(pCopy->GetDescription(), pCoil->GetDescription());
    EXPECT_EQ(Symbols().GetCount(), 3u);

    // The insertion itself takes the default as it is, allowed or not (the choice offers only
    // allowed angles, so the default is given here without it).
    Point(QPointF(100, 50));
    Properties({});
    auto* pTurned = dynamic_cast<CUGOE3*>(
        creator.Create(m_pDoc, m_pSheet, CatalogSymbol("Катушка контактора"), false, 0));
    ASSERT_NE(pTurned, nullptr);
    EXPECT_EQ(pTurned->GetOrientation(), 2);
}

TEST_F(UGOE3CreatorTest, EscapeInTheMorePlacementsCreatesNothing)
{
    CUGOE3 templateSymbol(1, m_pSheet, CDPoint(), &Symbols());
    CUE3DContainer& descriptions = m_pProject->GetUE3DContainer();
    ASSERT_NE(CUGOCreatorBase::LoadDescription(descriptions, CatalogSymbol("Лампа сигнальная")),
              nullptr);
    templateSymbol.SetDescription(descriptions.Find(CatalogSymbol("Лампа сигнальная")));
    Point(std::nullopt);
    CUGOE3Creator creator;
    EXPECT_EQ(creator.CreateFromSymbol(m_pDoc, m_pSheet, CBCO(), templateSymbol), nullptr);
    EXPECT_EQ(Symbols().GetCount(), 0u);
}
