#include "main/symbols/tests/earthingfixture.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/coaxialcontainer.h"
#include "main/items/tests/recordbytes.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

namespace {

using Draxon::EObjType;

class CoaxialTest : public EarthingFixture
{
protected:
    CCoaxialContainer& Marks() { return m_project.GetCoaxialContainer(); }

    std::vector<std::uint32_t> IDs()
    {
        std::vector<std::uint32_t> ids;
        for (const auto& pMark : m_project.GetCoaxialContainer().GetMarks())
            ids.push_back(pMark->GetID());
        return ids;
    }

    void LoadSection(const QByteArray& bytes, QStringList* pMessages = nullptr,
                     std::size_t* pLeft = nullptr)
    {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        Marks().Load(ls);
        if (pMessages)
            *pMessages = ls.m_messages;
        if (pLeft)
            *pLeft = in.remaining();
    }
};

TEST_F(CoaxialTest, AMarkIsACircleWithATangentAtItsBottom)
{
    CCoaxial* pMark = Marks().Create(m_pDoc, m_pSheet, CDPoint(10.004, 20.006));
    EXPECT_DOUBLE_EQ(pMark->GetBasePoint().x, 10.0);
    EXPECT_DOUBLE_EQ(pMark->GetBasePoint().y, 20.01);
    Draxon::IDrawingObject* pMacro = HostDrawingObject(pMark->GetReference());
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Data().props[0], 8208);
    const auto circles = GroupObjects(pMacro, EObjType::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].dRadius, 3.0);
    EXPECT_EQ(circles[0].style.nLineStyle, 1);
    EXPECT_TRUE(Near(circles[0].points[0], CDPoint(10.0, 20.01)));
    const auto tangents = GroupObjects(pMacro, EObjType::Segment);
    ASSERT_EQ(tangents.size(), 1u);
    EXPECT_EQ(tangents[0].style.nLineStyle, 7);
    EXPECT_TRUE(Near(tangents[0].points[0], CDPoint(7.0, 17.01)));
    EXPECT_TRUE(Near(tangents[0].points[1], CDPoint(13.0, 17.01)));
}

TEST_F(CoaxialTest, MarksAreNumberedFoundAndRemovedByTheirIdentifier)
{
    Marks().Create(m_pDoc, m_pSheet, CDPoint(10, 10));
    Marks().Create(m_pDoc, m_pSheet, CDPoint(30, 10));
    EXPECT_EQ(IDs(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(Marks().FindByNumber(2)->GetBasePoint().x, 30.0);
    EXPECT_EQ(Marks().FindByNumber(3), nullptr);
    EXPECT_FALSE(Marks().Remove(3));
    EXPECT_TRUE(Marks().Remove(1));
    EXPECT_EQ(IDs(), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(m_project.GetMacroObject(2, 36), Marks().FindByNumber(2));
}

TEST_F(CoaxialTest, DeletingASheetRemovesJustItsMarks)
{
    Marks().Create(m_pDoc, m_pSheet, CDPoint(10, 10));
    Marks().Create(m_pDoc, m_pCircuit, CDPoint(20, 10));
    Marks().Create(m_pDoc, m_pSheet, CDPoint(30, 10));
    Marks().Create(m_pDoc, m_pCircuit, CDPoint(40, 10));
    m_project.RemoveSheetObjects(m_pSheet);
    EXPECT_EQ(IDs(), (std::vector<std::uint32_t>{2, 4}));
    EXPECT_EQ(Marks().FindByNumber(4)->GetSheet(), m_pCircuit);
}

TEST_F(CoaxialTest, MovingRedrawsTheMarkOrTellsOfItsMissingHostObject)
{
    CCoaxial* pMark = Marks().Create(m_pDoc, m_pSheet, CDPoint(10, 10));
    const std::uint32_t nReference = pMark->GetReference();
    pMark->MoveTo(m_pDoc, CDPoint(15.005, 12));
    EXPECT_DOUBLE_EQ(pMark->GetBasePoint().x, 15.005) << "a move does not round";
    EXPECT_EQ(pMark->GetReference(), nReference);
    const auto circles = GroupObjects(HostDrawingObject(nReference), EObjType::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // Drawn in the mark's frame, which rounds to two decimals.
    EXPECT_TRUE(Near(circles[0].points[0], CDPoint(15.01, 12)));

    HostDrawingObject(nReference)->Delete();
    pMark->MoveTo(m_pDoc, CDPoint(40, 40));
    EXPECT_DOUBLE_EQ(pMark->GetBasePoint().x, 15.005);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Невозможно найти фрагмент с идентификатором = 1");
}

TEST_F(CoaxialTest, RecordIsTheMacroObjectRecordAndThePoint)
{
    CCoaxial* pMark = Marks().Create(m_pDoc, m_pSheet, CDPoint(10.004, 20.006));
    omemstream out;
    Marks().Save(out);
    const QByteArray bytes = out.bytes();
    omemstream expected;
    WriteValue(expected, std::uint32_t(1));
    pMark->CMacroObject::Save(expected);
    WriteCDPoint(expected, CDPoint(10.0, 20.01));
    EXPECT_EQ(bytes, expected.bytes());
    EXPECT_EQ(bytes.mid(4, 8), Le32(1) + Le32(m_pSheet->GetID()));

    Marks().Remove(1);
    std::size_t nLeft = 1;
    LoadSection(bytes, nullptr, &nLeft);
    EXPECT_EQ(nLeft, 0u);
    ASSERT_EQ(IDs(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(Marks().FindByNumber(1)->GetSheet(), m_pSheet);
    omemstream again;
    Marks().Save(again);
    EXPECT_EQ(again.bytes(), bytes);
}

TEST_F(CoaxialTest, AnEmptySectionIsACountOfZero)
{
    omemstream out;
    Marks().Save(out);
    EXPECT_EQ(out.bytes(), Le32(0));
    std::size_t nLeft = 1;
    LoadSection(out.bytes(), nullptr, &nLeft);
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(Marks().GetCount(), 0u);
}

TEST_F(CoaxialTest, MissingSheetsDropTheirMarksAndDamageRefusesTheSection)
{
    CCoaxial orphan(4, nullptr, CDPoint(1, 1), &Marks());
    CCoaxial kept(5, m_pSheet, CDPoint(2, 2), &Marks());
    omemstream section;
    WriteValue(section, std::uint32_t(2));
    orphan.Save(section);
    kept.Save(section);
    const QByteArray bytes = section.bytes();

    QStringList messages;
    std::size_t nLeft = 1;
    LoadSection(bytes, &messages, &nLeft);
    EXPECT_EQ(nLeft, 0u);
    EXPECT_EQ(IDs(), (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(messages, QStringList{"Символ 4 (вид 36) ссылается на отсутствующий лист и удален."});

    for (const QByteArray& damaged : {bytes.left(bytes.size() - 1), Le32(1000)}) {
        EXPECT_THROW(LoadSection(damaged), CVXError);
        EXPECT_EQ(IDs(), (std::vector<std::uint32_t>{5})) << "the marks held before stay";
    }
}

} // namespace
