#include "main/symbols/tests/outlinesymbolfixture.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/project/projectfile.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"

namespace {

class OutlineSymbolsFile : public OutlineSymbolFixture
{
protected:
    // A section of a good record and one naming a missing sheet keeps the first and reports the
    // second; a truncated record or a count beyond the bytes refuses the section, keeping none.
    template <class Container>
    void CheckSections(Container& container, const QByteArray& placed, const QByteArray& orphan)
    {
        SCOPED_TRACE(container.GetName());
        const auto section = [](std::uint32_t nCount, const QByteArray& records) {
            omemstream out;
            WriteValue(out, nCount);
            return out.bytes() + records;
        };
        QStringList messages;
        std::size_t nRemaining = 1;
        ASSERT_TRUE(LoadSection(container, section(2, placed + orphan), CProject::kFormatVersion,
                                &messages, &nRemaining));
        EXPECT_EQ(nRemaining, 0u) << "the orphan was read to its end";
        EXPECT_EQ(container.GetCount(), 1u);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("Символ 9 ")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("отсутствующий лист")) << messages[0].toStdString();

        const QByteArray damaged[] = {section(2, placed + orphan.left(orphan.size() - 3)),
                                      section(0x40000000, placed)};
        for (const QByteArray& bytes : damaged) {
            Container fresh;
            fresh.SetOwner(&m_project);
            EXPECT_THROW(LoadSection(fresh, bytes, CProject::kFormatVersion), CVXError);
            EXPECT_EQ(fresh.GetCount(), 0u) << "nothing of a refused section is kept";
        }
    }
};

} // namespace

TEST_F(OutlineSymbolsFile, RecordsOfMissingSheetsAreDroppedAndDamagedSectionsRefused)
{
    const auto markRecord = [&](std::uint32_t nID, std::uint32_t nSheet) {
        CGroupCabel mark(nID, nullptr, CDPoint(1, 2), nullptr, CGroupCabel::kScreen);
        omemstream out;
        mark.Save(out);
        QByteArray bytes = out.bytes();
        // The sheet identifier follows the mark's own.
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = char((nSheet >> (8 * i)) & 0xFF);
        return bytes;
    };
    CGCContainer marks;
    marks.SetOwner(&m_project);
    CheckSections(marks, markRecord(8, m_pSheet->GetID()), markRecord(9, 999));

    const auto jumperRecord = [&](std::uint32_t nID, std::uint32_t nSheet) {
        CJumper jumper(nullptr, nID, nullptr, CDPoint(5, 5));
        omemstream out;
        jumper.Save(out);
        QByteArray bytes = out.bytes();
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = char((nSheet >> (8 * i)) & 0xFF);
        return bytes;
    };
    CJumperContainer jumpers;
    jumpers.SetOwner(&m_project);
    CheckSections(jumpers, jumperRecord(8, m_pSheet->GetID()), jumperRecord(9, 999));
}

// Marks and jumpers written to a project file come back with their geometry; the jumper finds
// its surface and its clamp, which the file stores after the jumpers.
TEST_F(OutlineSymbolsFile, MarksAndJumpersSurviveTheProjectFile)
{
    const CProjectFileFolders dir;

    CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.Add(std::make_unique<CTerminal>(&strips, 30, pSurface, false, QStringLiteral("X1")));
    CClampContainer& clamps = m_project.GetClampContainer();
    CClamp clamp(&clamps, 100);
    clamp.SetNumber(1);
    clamp.SetName(QStringLiteral("1"));
    clamp.SetTerminal(pStrip);
    clamps.Append(clamp);

    const std::uint32_t nScreen =
        Marks()
            .CreateAt(m_pDoc, m_pSheet, CDPoint(20, 20), CDPoint(20, 32), 45, CGroupCabel::kScreen)
            ->GetID();
    const std::uint32_t nTwist =
        Marks().Create(m_pDoc, m_pSheet, CDPoint(100, 50), CGroupCabel::kTwist)->GetID();
    CJumper* pJumper = Jumpers().Create(m_pSheet, CDPoint(50, 20));
    pJumper->SetSurface(m_project.GetEComponents().GetSurfaceByID(7));
    pJumper->Draw(m_pDoc, true);
    pJumper->RotateTowards(m_pDoc, 1, CDPoint(60, 20));
    // Jumpers keep the clamps of the stream they were read from.
    omemstream withClamp;
    {
        CJumperContainer stored;
        stored.SetOwner(&m_project);
        omemstream record;
        WriteValue(record, std::uint32_t(1));
        pJumper->Save(record);
        QByteArray bytes = record.bytes();
        // The clamp count (0) follows the surface identifier; give it clamp 100.
        const qsizetype nCountAt = bytes.size() - 4 * 8 - 4 - 4;
        ASSERT_EQ(bytes.mid(nCountAt, 4).toHex(), "00000000");
        bytes = bytes.left(nCountAt) + QByteArray::fromHex("0100000064000000") +
                bytes.mid(nCountAt + 4);
        ASSERT_TRUE(LoadSection(stored, bytes, CProject::kFormatVersion));
        stored.ResolveClamps(clamps);
        ASSERT_EQ(stored.begin()->GetClamps().size(), 1u);
        Jumpers().Erase(Jumpers().FindPos(pJumper->GetID()));
        Jumpers().Add(*stored.begin());
    }

    // Written as saving does, the sheet's drawing taken from its file in the working folder.
    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        m_pDoc->SaveAs(m_project.GetProjectFile().GetSheetFilePath(*m_pSheet));
    }));
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();
    CGroupCabel* pScreen = reopened.GetGCContainer().Find(nScreen);
    CGroupCabel* pTwist = reopened.GetGCContainer().Find(nTwist);
    ASSERT_TRUE(pScreen);
    ASSERT_TRUE(pTwist);
    EXPECT_EQ(pScreen->GetMarkKind(), CGroupCabel::kScreen);
    EXPECT_EQ(pScreen->GetMarkAngle(), 45);
    EXPECT_DOUBLE_EQ(pScreen->GetSpan(), 12.0);
    EXPECT_TRUE(NearPoint(pScreen->GetStartPoint(), 20, 20));
    EXPECT_EQ(pTwist->GetMarkKind(), CGroupCabel::kTwist);
    EXPECT_EQ(pTwist->GetMarkAngle(), -15);
    EXPECT_DOUBLE_EQ(pTwist->GetSpan(), 5.0);
    ASSERT_EQ(reopened.GetJumperContainer().GetCount(), 1u);
    const CJumper& read = *reopened.GetJumperContainer().begin();
    EXPECT_EQ(read.GetJumperAngle(), 90);
    ASSERT_TRUE(read.GetSurface());
    EXPECT_EQ(read.GetSurface()->GetID(), 7u);
    ASSERT_EQ(read.GetClamps().size(), 1u);
    EXPECT_EQ(read.GetClamps()[0], reopened.GetClampContainer().FindClamp(100));
    EXPECT_EQ(reopened.GetUGOContainer().FindSymbol(CJumper::kKindIndex, read.GetID()), &read);
    reopened.GetProjectFile().Clear();
}
