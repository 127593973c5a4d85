// Project settings: the working form of names, the document notes and what the main library
// decides on every load.
#include "archivebytes.h"

#include "libs/base/cooperation.h"
#include "plc/data/datasettingconfig.h"
#include "testing/recordinghost.h"

#include <QLocale>

#include <clocale>

using namespace ArchiveBytes;

namespace {

class DataSettingConfigTest : public ArchiveTest
{
protected:
    void TearDown() override { CCooperation::SetIVX2(nullptr); }

    // A configuration stored with the row width and read back.
    CDataSettingConfig loaded(std::int32_t nStoredWidth, bool bAddApparatus = true)
    {
        CDataSettingConfig stored;
        stored.m_nCountGOInLine = nStoredWidth;
        stored.m_bAddApparatus = bAddApparatus;
        CDataSettingConfig config;
        EXPECT_TRUE(read(config, bytesOf(stored)));
        return config;
    }
};

std::int64_t settingCalls(const CRecordingHost& host)
{
    return std::count_if(host.m_calls.begin(), host.m_calls.end(),
                         [](const CRecordingHost::SCall& call) { return call.nCommand == 1028; });
}

} // namespace

TEST_F(DataSettingConfigTest, WorkingFormIsTrimmedAndUpperCasedByTheFlag)
{
    CDataSettingConfig config;
    EXPECT_EQ(config.GetStringForWork("  u1 "), "U1");
    EXPECT_EQ(config.GetStringForWork("\tкм-ё1\r\n"), "КМ-Ё1");
    // Only letters of the code page change; others stay as they are.
    EXPECT_EQ(config.GetStringForWork("µß-є"), "µß-Є");
    QString sInput = QStringLiteral(" ab ");
    config.ModifyStringForInput(sInput);
    EXPECT_EQ(sInput, "AB");
    EXPECT_EQ(config.GetStringForOutPut(" ab "), " ab ");

    config.m_bUpperCase = false;
    EXPECT_EQ(config.GetStringForWork("  u1 "), "u1");
}

TEST_F(DataSettingConfigTest, UpperCaseDoesNotDependOnTheProcessLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish));
    std::setlocale(LC_ALL, "C");
    CDataSettingConfig config;
    const QString sWork = config.GetStringForWork("i-ж");
    QLocale::setDefault(previous);
    EXPECT_EQ(sWork, "I-Ж");
}

TEST_F(DataSettingConfigTest, NotesForADocumentKind)
{
    CDataSettingConfig config;
    ASSERT_EQ(config.m_listMainNote.size(), 10u);
    QString sTitle = "x", sCode = "x", sScheme = "x", sShort = "x";
    EXPECT_TRUE(config.GetAllNoteForDocement(DOC_NODE_LIST, sTitle, sCode, sScheme, sShort));
    EXPECT_EQ(QStringList({sTitle, sCode, sScheme, sShort}),
              QStringList({"Список узлов проекта", "800", "Э1", "ТФУ ПЛК"}));

    config.m_listMainNote.RemoveAll();
    EXPECT_FALSE(config.GetAllNoteForDocement(DOC_NODE_LIST, sTitle, sCode, sScheme, sShort));
    EXPECT_EQ(sTitle + sCode + sScheme + sShort, "");
}

TEST_F(DataSettingConfigTest, ArchiveFormAndNotesBackToTheBuiltInsAfterLoading)
{
    CDataSettingConfig stored;
    stored.m_listMainNote.RemoveAll();
    auto pNote = std::make_unique<CDataSettingMainNote>();
    pNote->m_nType = DOC_SCHEME;
    pNote->m_sTitle = QStringLiteral("Своя схема");
    stored.m_listMainNote.push_back(std::move(pNote));
    stored.m_bOption8 = true;
    stored.m_nCountGOInLine = 7;

    const QByteArray expected = flag(true) + flag(false) + flag(false) + flag(true) + i32(7) +
                                flag(true) + flag(true) + flag(true) + flag(false) + flag(false) +
                                flag(true) + str(stored.m_sAlphabet1) + str(stored.m_sAlphabet2) +
                                u32(1) + i32(8) + str("Своя схема") + str("") + str("") + str("");
    const QByteArray bytes = bytesOf(stored);
    EXPECT_EQ(bytes, expected);

    CDataSettingConfig config;
    ASSERT_TRUE(read(config, bytes));
    EXPECT_TRUE(config.m_bOption8);
    EXPECT_EQ(config.m_nCountGOInLine, 7);
    EXPECT_EQ(config.m_sAlphabet1.size(), 67);
    ASSERT_EQ(config.m_listMainNote.size(), 10u);
    QString sTitle, sCode, sScheme, sShort;
    ASSERT_TRUE(config.GetAllNoteForDocement(DOC_SCHEME, sTitle, sCode, sScheme, sShort));
    EXPECT_EQ(sTitle, "Принципиальная схема");
    EXPECT_EQ(sScheme, "Э3");
    EXPECT_EQ(config.m_listMainNote.front().m_sShort, "ПР ПЛК");
    EXPECT_EQ(config.m_listMainNote.back().m_nType, DOC_SCHEME);
}

TEST_F(DataSettingConfigTest, MainLibrarySettingsDecideRowWidthAndAddingOnLoad)
{
    CRecordingHost host;
    host.m_settings = {{CDataSettingConfig::kSettingCountGOInLine, 10},
                       {CDataSettingConfig::kSettingAddApparatus, 0}};
    CCooperation::SetIVX2(&host);

    const CDataSettingConfig narrow = loaded(4);
    EXPECT_EQ(narrow.m_nCountGOInLine, 10);
    EXPECT_FALSE(narrow.m_bAddApparatus);
    EXPECT_EQ(settingCalls(host), 2);

    EXPECT_EQ(loaded(12).m_nCountGOInLine, 12);

    host.m_settings[CDataSettingConfig::kSettingAddApparatus] = 1;
    EXPECT_TRUE(loaded(4, false).m_bAddApparatus);
}

TEST_F(DataSettingConfigTest, WithoutTheMainLibraryTheStoredValuesStay)
{
    const CDataSettingConfig config = loaded(4, false);
    EXPECT_EQ(config.m_nCountGOInLine, 4);
    EXPECT_FALSE(config.m_bAddApparatus);
}

TEST_F(DataSettingConfigTest, AFailedLoadAsksTheMainLibraryNothing)
{
    CRecordingHost host;
    CCooperation::SetIVX2(&host);
    CDataSettingConfig stored;
    const QByteArray bytes = bytesOf(stored);
    CDataSettingConfig config;
    // The alphabet's length is beyond what an archive may hold.
    EXPECT_FALSE(read(config, bytes.left(15) + i32(-1)));
    EXPECT_TRUE(host.m_calls.empty());
}
