#include "main/terminals/tests/ugoclampfixture.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "platform/core/vxerror.h"

#include <QDir>
#include <QFileInfo>

namespace {

class UGOClampRecordTest : public UGOClampFixture
{
protected:
    // A label as the version stored it.
    static void WriteLabel(omemstream& out, std::uint32_t v, const QString& sText)
    {
        WriteString(out, sText);
        WriteValue(out, std::uint8_t(1));
        WriteValue(out, std::uint8_t(0));
        if (v >= 159)
            CFontSettings().Write(out);
        WriteCDPoint(out, CDPoint(1, -5.5));
        WriteValue(out, std::uint8_t(0));
        if (v >= 309) {
            WriteValue(out, std::uint8_t(0));
            WriteCDPoint(out, CDPoint(6, -5.5));
            WriteValue(out, 0.0);
        }
    }
    // One clamp-symbol record of the version: kind 5, a view of one item for clamp 77.
    void WriteSymbol(omemstream& out, std::uint32_t v, std::uint32_t nID,
                     std::uint32_t nSheet) const
    {
        WriteValue(out, nID);
        WriteValue(out, nSheet);
        WriteValue(out, 0.0);
        WriteCDPoint(out, CDPoint(10, 20));
        WriteCDPoint(out, CDPoint(10, 20));
        if (v >= 136)
            WriteValue(out, std::int32_t(5));
        if (v >= 158)
            WriteValue(out, std::uint8_t(1));
        WriteLabel(out, v, QStringLiteral("XT1:5"));
        if (v >= 206) {
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(2));
            WriteString(out, QStringLiteral("а"));
            WriteString(out, QStringLiteral("б"));
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint8_t(7));
        }
        if (v == 222) {
            WriteValue(out, std::uint32_t(2));
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(2));
        }
        if (v > 222) {
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(1));
            WriteValue(out, std::uint32_t(77));
            WriteValue(out, std::uint8_t(1));
            WriteString(out, QStringLiteral("XT1"));
            WriteValue(out, std::uint8_t(1));
            WriteString(out, QStringLiteral("5"));
            if (v >= 250) {
                WriteValue(out, std::uint32_t(1));
                WriteValue(out, std::uint8_t(1));
                WriteString(out, QStringLiteral("XT1"));
                WriteValue(out, std::uint8_t(0));
                WriteString(out, QStringLiteral("5"));
                if (v >= 299)
                    WriteValue(out, std::uint32_t(77));
            }
            WriteValue(out, std::uint32_t(0));
        }
        if (v >= 284) {
            WriteValue(out, 90.0);
            WriteValue(out, std::int32_t(3));
        }
        if (v >= 289) {
            WriteString(out, QStringLiteral("B3"));
            WriteString(out, QStringLiteral("2"));
        }
        if (v >= 297) {
            WriteValue(out, std::int32_t(1));
            WriteValue(out, 45.0);
        }
    }
    QByteArray ContainerStream(std::uint32_t v, std::uint32_t nSheet) const
    {
        omemstream out;
        WriteValue(out, std::uint32_t(1));
        WriteSymbol(out, v, 41, nSheet);
        if (v >= 270) {
            WriteValue(out, std::uint8_t(1));
            WriteString(out, QStringLiteral("один"));
            WriteString(out, QStringLiteral("два"));
        }
        return out.bytes();
    }
    // Loads into a fresh container of the fixture's project; the messages of the load.
    QStringList Load(CUGOClampContainer& symbols, const QByteArray& bytes, std::uint32_t v)
    {
        symbols.SetOwner(&m_project);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &m_project);
        EXPECT_TRUE(symbols.Load(ls));
        EXPECT_EQ(in.remaining(), 0u) << v;
        return ls.m_messages;
    }
};

} // namespace

TEST_F(UGOClampRecordTest, RecordsOfEachVersionGateAreReadWhole)
{
    for (std::uint32_t v : {135u, 157u, 193u, 194u, 202u, 206u, 222u, 223u, 250u, 270u, 284u, 289u,
                            297u, 299u, 302u, 313u}) {
        SCOPED_TRACE(v);
        CUGOClampContainer symbols;
        EXPECT_TRUE(Load(symbols, ContainerStream(v, m_pSheet->GetID()), v).isEmpty());
        ASSERT_EQ(symbols.GetCount(), 1u);
        const CUGOClamp& s = *symbols.GetItems().front();
        EXPECT_EQ(s.GetID(), 41u);
        EXPECT_EQ(s.GetSheet(), m_pSheet);
        EXPECT_EQ(s.GetConnectionPoint().x, 10.0);
        EXPECT_EQ(s.GetLabel().GetText(), "XT1:5");
        // Kinds other than 1 to 3 were not kept before 297.
        EXPECT_EQ(s.GetTypeCode(), v >= 297 ? 5 : 0);
        EXPECT_EQ(s.IsUserPlaced(), v >= 158);
        const CUGOClampView& view = s.GetView();
        EXPECT_EQ(&view.GetUGOClamp()->GetView(), &view);
        ASSERT_EQ(view.GetItemCount(), v > 222 ? 1u : 0u);
        if (v > 222) {
            const CUGOClampViewItem& item = *view.GetItems().front();
            EXPECT_EQ(item.m_lstClampIDs, std::vector<std::uint32_t>{77});
            ASSERT_EQ(item.m_lstEntries.size(), v >= 250 ? 1u : 0u);
            if (v >= 250) {
                EXPECT_EQ(item.m_lstEntries[0].m_nClampID, v >= 299 ? 77u : 0u);
            }
        }
        EXPECT_EQ(s.GetLabelAngle(), v >= 284 ? 90.0 : 0.0);
        EXPECT_EQ(s.GetZone(), v >= 289 ? "B3" : "");
        EXPECT_EQ(s.GetSymbolClass(), v >= 297 ? 1 : 0);
        EXPECT_EQ(s.GetDirection(), v >= 297 ? 45.0 : 0.0);
    }
}

TEST_F(UGOClampRecordTest, ACurrentRecordIsWrittenBackByteForByte)
{
    const QByteArray bytes = ContainerStream(313, m_pSheet->GetID());
    CUGOClampContainer symbols;
    Load(symbols, bytes, 313);
    omemstream out;
    symbols.Save(out);
    EXPECT_EQ(out.bytes(), bytes);
}

TEST_F(UGOClampRecordTest, ASymbolWhoseSheetIsGoneIsDroppedAndReported)
{
    CUGOClampContainer symbols;
    const QStringList messages = Load(symbols, ContainerStream(313, 9999), 313);
    EXPECT_EQ(symbols.GetCount(), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().contains("41"));
}

TEST_F(UGOClampRecordTest, AnUnreadableRecordRefusesTheLoad)
{
    const QByteArray bytes = ContainerStream(313, m_pSheet->GetID());
    for (int nCut : {1, 12, 60}) {
        CUGOClampContainer symbols;
        symbols.SetOwner(&m_project);
        imemstream in(bytes.constData(), std::size_t(bytes.size() - nCut));
        CProjectLoadStruct ls(in, 313, &m_project);
        EXPECT_THROW(symbols.Load(ls), CVXError) << nCut;
    }
    // A project whose clamp-symbol section is cut short is not opened.
    AddSymbol(CDPoint(10, 10), AddNode());
    omemstream model;
    WriteString(model, QStringLiteral("Щит"));
    m_project.Save(model);
    const QByteArray whole = model.bytes();
    CProject damaged;
    omemstream probe;
    m_project.GetUGOClampContainer().Save(probe);
    const qsizetype nAt = whole.indexOf(probe.bytes());
    ASSERT_GT(nAt, 0);
    QByteArray cut = whole.left(nAt + 40);
    cut += QByteArray(8, '\xFF');
    imemstream in(cut.constData(), std::size_t(cut.size()));
    EXPECT_THROW(damaged.Load(in, false), CVXError);
}

TEST_F(UGOClampRecordTest, OldClampRecordsCarryTheirSymbols)
{
    const auto legacy = [](omemstream& out, std::uint32_t v) {
        WriteValue(out, std::int32_t(0));
        if (v >= 120)
            WriteValue(out, std::uint16_t(0));
        WriteValue(out, std::uint32_t(1));
        WriteValue(out, std::int32_t(0));
        if (v < 110) {
            WriteString(out, QStringLiteral("1"));
        } else {
            WriteValue(out, std::int32_t(0));
            WriteValue(out, std::uint32_t(0));
            WriteValue(out, std::uint32_t(0));
            WriteString(out, QStringLiteral("x"));
            WriteValue(out, std::int32_t(0));
            WriteValue(out, std::int32_t(1));
            WriteValue(out, std::int32_t(9));
        }
        WriteValue(out, std::int32_t(0));
        WriteString(out, QStringLiteral("y"));
        if (v < 112) {
            WriteString(out, QStringLiteral("z"));
        } else {
            WriteValue(out, std::int32_t(0));
            WriteValue(out, std::int32_t(0));
            WriteString(out, QStringLiteral("z"));
            WriteValue(out, std::uint32_t(0));
            WriteValue(out, std::uint32_t(0));
            WriteValue(out, std::uint8_t(0));
            WriteValue(out, std::uint16_t(0));
        }
    };
    for (std::uint32_t v : {105u, 120u}) {
        SCOPED_TRACE(v);
        CProject project;
        auto* pDocument = project.GetDocuments().CreateDocument(0);
        auto* pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        ASSERT_TRUE(pSheet);
        omemstream out;
        WriteValue(out, std::uint32_t(1));
        legacy(out, v);
        if (v >= 112) {
            WriteValue(out, std::int32_t(0));
            WriteValue(out, std::uint32_t(2));
            WriteSymbol(out, v, 51, pSheet->GetID());
            WriteSymbol(out, v, 52, pSheet->GetID());
        } else {
            WriteSymbol(out, v, 53, pSheet->GetID());
        }
        const QByteArray bytes = out.bytes();
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &project);
        ASSERT_TRUE(project.GetClampContainer().Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        const CUGOClampContainer& symbols = project.GetUGOClampContainer();
        if (v >= 112) {
            EXPECT_EQ(symbols.GetCount(), 0u) << "read and dropped";
        } else {
            ASSERT_EQ(symbols.GetCount(), 1u);
            EXPECT_EQ(symbols.GetItems().front()->GetID(), 53u);
            EXPECT_EQ(symbols.GetItems().front()->GetLabel().GetText(), "XT1:5");
        }
    }
}

TEST_F(UGOClampRecordTest, ClampSymbolsSurviveSaveAndReopen)
{
    CPU* pNode = AddNode();
    CTerminal* pStrip = AddStrip(1);
    // A stored strip stands on a surface.
    pStrip->SetSurface(AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П")));
    AddClamp(pStrip, 3, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode, 0, 2);
    ASSERT_TRUE(pSymbol);
    const CProjectFileFolders dir;
    CProject reopened;
    // The sheet's host document is written where the project file takes it from.
    WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        const QString sSheetFile = m_project.GetProjectFile().GetSheetFilePath(*m_pSheet);
        QDir().mkpath(QFileInfo(sSheetFile).absolutePath());
        m_pDoc->SaveAs(sSheetFile);
    });
    reopened.GetProjectFile().Clear();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();
    CUGOClamp* pBack = reopened.GetUGOClampContainer().FindUGOClamp(pSymbol->GetID());
    ASSERT_TRUE(pBack);
    EXPECT_EQ(pBack->GetTypeCode(), 2);
    EXPECT_EQ(pBack->GetLabel().GetText(), pSymbol->GetLabel().GetText());
    EXPECT_EQ(pBack->GetView().GetItemCount(), 1u);
    // Its connection point names it again, so the label view finds the node.
    const CPU* pBackNode = reopened.GetPContainer().GetPUOfUGOClamp(pBack);
    ASSERT_TRUE(pBackNode);
    EXPECT_EQ(pBackNode->GetID(), pNode->GetID());
    EXPECT_FALSE(pBack->GetView().Rebuild()) << "the same clamps as saved";
}
