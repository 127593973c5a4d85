// The PLC project: its bytes, life cycle, look-ups and the operations that keep its parts in
// step; the transfer file of project, model and common data.
#include "archivebytes.h"
#include "plcfixtures.h"

#include "libs/base/vg2filestream.h"

using namespace ArchiveBytes;
using namespace PlcFixtures;

namespace {

using ProjectTest = ArchiveTest;

// A project with a record in every stored list and values in the fields that are not stored.
Cvg2Project filledProject()
{
    Cvg2Project project;
    project.m_sModel = "Siemens";
    project.m_bFlag2 = false;
    CDataNodeProject& u1 = node(project, "U1");
    apparatus(u1, "KM1", "O5").m_sAddress = "A";
    programRow(u1, {"SB1", "KM1"});
    add(u1.m_listRezerv).m_sKTM = "I1";
    add(project.m_listStepMem).m_sName = "Входы";
    add(project.m_listCreateMdl).m_sKTM = "I1";
    add(project.m_listMBL).m_sName = "Б1";
    add(project.m_listBox).m_sName = "Шкаф";
    add(project.m_listJournal).m_sNode = "U1";
    project.m_errors.AddError(GROUP_EPR_LOGIC, LEVEL_CRITICAL, "e", CNavigationError());
    project.m_config.m_bUpperCase = false;
    project.m_listNumStrDoc.front().m_nNum1 = 4;
    return project;
}

QByteArray numbering(std::initializer_list<int> kinds)
{
    QByteArray bytes = u32(std::uint32_t(kinds.size()));
    for (const int nKind : kinds)
        bytes += i32(nKind) + QByteArray(24, '\0');
    return bytes;
}

} // namespace

TEST_F(ProjectTest, HeadBytesOfANewProject)
{
    Cvg2Project project;
    CDataSettingConfig config;
    CCollectorError errors;
    EXPECT_EQ(bytesOf(project), str("") + flag(true) + flag(true) + flag(true) + u32(0) + u32(0) +
                                    bytesOf(config) + u32(0) + u32(0) + u32(0) + u32(0) +
                                    bytesOf(errors) + numbering({3, 6, 7, 8, 9}));
}

TEST_F(ProjectTest, AProjectReadBackKeepsItsStoredAndItsUnstoredFields)
{
    Cvg2Project project = filledProject();
    const QByteArray bytes = bytesOf(project);
    Cvg2Project loaded;
    loaded.m_sText1 = "first";
    loaded.m_sCurNode = "U9";
    loaded.m_listDevice.push_back({5, "", "U1-KM1", "", "12"});
    ASSERT_TRUE(read(loaded, bytes));
    EXPECT_EQ(bytesOf(loaded), bytes);
    EXPECT_EQ(loaded.m_sModel, "Siemens");
    EXPECT_FALSE(loaded.m_bFlag2);
    EXPECT_EQ(loaded.m_listNode.front().m_listSAU.front().m_sAddress, "A");
    EXPECT_EQ(loaded.m_listNumStrDoc.front().m_nNum1, 4);
    EXPECT_FALSE(loaded.m_config.m_bUpperCase);
    EXPECT_EQ(loaded.m_sText1, "first");
    EXPECT_EQ(loaded.m_sCurNode, "U9");
    EXPECT_EQ(loaded.m_listDevice.size(), 1u);

    // A cut archive stops at the part that fails.
    Cvg2Project cut;
    EXPECT_FALSE(read(cut, str("M") + flag(true) + flag(true) + flag(true) +
                               u32(Cvg2PtrList<CDataNodeProject>::kMaxCount + 1)));
}

TEST_F(ProjectTest, ClearKeepsCreatedModulesAndSettings)
{
    Cvg2Project project = filledProject();
    project.m_sText2 = "x";
    project.m_listDevice.push_back({});
    project.Clear();
    EXPECT_TRUE(project.m_sModel.isEmpty());
    EXPECT_TRUE(project.m_sText2.isEmpty());
    EXPECT_TRUE(project.m_listNode.empty());
    EXPECT_TRUE(project.m_listStepMem.empty());
    EXPECT_TRUE(project.m_listMBL.empty());
    EXPECT_TRUE(project.m_listBox.empty());
    EXPECT_TRUE(project.m_listJournal.empty());
    EXPECT_TRUE(project.m_errors.GetListError().empty());
    EXPECT_TRUE(project.m_bFlag2);
    EXPECT_EQ(bytesOf(project.m_listNumStrDoc), numbering({3, 6, 7, 8, 9}));
    EXPECT_EQ(project.m_listCreateMdl.size(), 1u);
    EXPECT_FALSE(project.m_config.m_bUpperCase);
    EXPECT_EQ(project.m_listDevice.size(), 1u);
}

TEST_F(ProjectTest, ATransferFileCarriesProjectModelAndCommonDataInOrder)
{
    Cvg2Project project = filledProject();
    CzevAllDataOneModel model;
    model.m_sName = "Siemens";
    realType(model, "I1", MDL_INPUT, "0", "7");
    CcommAllData data = common();
    const QString sPath = path("transfer.vg2");
    {
        Cvg2FileStream stream;
        ASSERT_TRUE(stream.Open(sPath, false));
        Cvg2Archive archive;
        std::uint32_t nVersion = 10;
        ASSERT_TRUE(archive.Open(&stream, &nVersion));
        ASSERT_TRUE(project.Serialize(archive) && model.Serialize(archive) &&
                    data.Serialize(archive));
        ASSERT_TRUE(archive.Close());
    }
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), header(10) + bytesOf(project) + bytesOf(model) + bytesOf(data));

    Cvg2Project projectBack;
    CzevAllDataOneModel modelBack;
    CcommAllData dataBack;
    Cvg2FileStream stream;
    ASSERT_TRUE(stream.Open(sPath, true));
    Cvg2Archive archive;
    std::uint32_t nVersion = 0;
    ASSERT_TRUE(archive.Open(&stream, &nVersion));
    ASSERT_TRUE(projectBack.Serialize(archive) && modelBack.Serialize(archive) &&
                dataBack.Serialize(archive));
    EXPECT_EQ(bytesOf(projectBack), bytesOf(project));
    EXPECT_EQ(bytesOf(modelBack), bytesOf(model));
    EXPECT_EQ(bytesOf(dataBack), bytesOf(data));
}

TEST_F(ProjectTest, LookUps)
{
    Cvg2Project project;
    CDataNodeProject& first = node(project, "A", "U1");
    CDataNodeProject& u1 = node(project, "U1", "Главный");
    EXPECT_EQ(project.GetNodeByName(" u1 "), &u1);
    EXPECT_EQ(project.GetNodeByName("a"), &first);
    EXPECT_EQ(project.GetNodeByName("главный"), &u1);
    project.m_config.m_bUpperCase = false;
    EXPECT_EQ(project.GetNodeByName("u1"), nullptr);
    project.m_config.m_bUpperCase = true;

    CElementSAU& km1 = apparatus(u1, "KM1");
    km1.m_sApparatus = "12";
    km1.m_sGuidUGO = "G";
    CElementCompo& compo = add(u1.m_listCompo);
    CElementSAU& part = add(compo.m_listSAU);
    part.m_sPos = "KM2";
    part.m_sApparatus = "13";
    part.m_sGuidUGO = "G";
    CcommAllData data = common();
    EXPECT_EQ(project.GetElementSAU(&data, "u1-km1", ""), &km1);
    EXPECT_EQ(project.GetElementSAU(&data, "KM1", "U1"), &km1);
    EXPECT_EQ(project.GetElementSAU(&data, "KM1", ""), nullptr);
    CDataNodeProject* pFound = nullptr;
    EXPECT_EQ(project.GetElementSAUByAppAndUGO("13", "G", &pFound), &part);
    EXPECT_EQ(pFound, &u1);
    pFound = nullptr;
    EXPECT_EQ(project.GetElementSAUByAppAndUGO("13", "H", &pFound), nullptr);
    EXPECT_EQ(pFound, nullptr);
    EXPECT_EQ(project.GetElementSAUCompo("U1", "KM2"), &part);
    EXPECT_EQ(project.GetElementSAUCompo("u1", "KM2"), nullptr);

    programRow(u1, {"KM1", "K2"});
    CElementEPR& second = programRow(u1, {"", "K3"});
    project.m_sCurNode = "u1";
    EXPECT_EQ(project.FindKeyForPRP(&second.m_listPRP.back()), 2);
    EXPECT_EQ(project.FindKeyForPRP(nullptr), 0);
    project.m_sCurNode = "none";
    EXPECT_EQ(project.FindKeyForPRP(&second.m_listPRP.back()), 0);

    CDataBox& box = add(project.m_listBox);
    box.m_sName = "Ш1";
    CDataSurface& surface = add(box.m_listSurface);
    surface.m_sName = "front";
    add(surface.m_listContain).m_sName = "Б1";
    add(box.m_listContain).m_sName = "Б2";
    QString sBox;
    QString sSurface;
    EXPECT_TRUE(project.GetBoxAndSurfaceByBlockName("Б1", sBox, sSurface));
    EXPECT_EQ(sBox, "Ш1");
    EXPECT_EQ(sSurface, "front");
    EXPECT_FALSE(project.GetBoxAndSurfaceByBlockName("Б2", sBox, sSurface));
    EXPECT_EQ(project.GetEBoxByName("Ш1"), &box);
    add(project.m_listMBL).m_sName = "Б1";
    EXPECT_EQ(project.GetBlockByName("Б1"), &project.m_listMBL.front());
    EXPECT_EQ(project.GetBlockByName("б1"), nullptr);

    EXPECT_EQ(Cvg2Project::GetNameBegNodeMem(BEGIN_NODE_MEM_NONE), "");
    EXPECT_EQ(Cvg2Project::GetNameBegNodeMem(BEGIN_NODE_MEM_ADDRESS), "Указанный адрес");
    EXPECT_EQ(Cvg2Project::GetNameBegNodeMem(BEGIN_NODE_MEM_NEW_MODULE), "Новый модуль");
    EXPECT_EQ(Cvg2Project::GetNameBegNodeMem(TYPE_BEGIN_NODE_MEM(3)),
              "неизвестный тип в GetNameBegNodeMem");
}

TEST_F(ProjectTest, CreatedModules)
{
    Cvg2Project project;
    CzevAllDataOneModel model;
    realType(model, "O1", MDL_OUTPUT, "0", "7");
    realType(model, "I1", MDL_INPUT, "8", "F");
    const auto module = [&project](const char* pKTM, const char* pBegin, bool bUse) {
        CDataAllCreateMdl& created = add(project.m_listCreateMdl);
        created.m_sKTM = pKTM;
        created.m_sAdrBegin = pBegin;
        created.m_bUse = bUse;
        return &created;
    };
    module("I1", "8", true);
    CDataAllCreateMdl* pOutput = module("O1", "0", false);
    CDataAllCreateMdl* pInput = module("I1", "C", false);
    EXPECT_EQ(project.GetNextNotUseMdl(MDL_INPUT, &model), pInput);
    EXPECT_EQ(project.GetNextNotUseMdl(MDL_INPUT_OUTPUT, &model), pOutput);
    EXPECT_EQ(project.GetNextNotUseMdl(MDL_INPUT, nullptr), nullptr);
    EXPECT_EQ(project.GetModulByAddrBegins("C"), pInput);
    EXPECT_EQ(project.GetModulByKTM("O1"), pOutput);
    // A module whose type the model lacks ends the walk.
    pOutput->m_sKTM = "X";
    EXPECT_EQ(project.GetNextNotUseMdl(MDL_INPUT, &model), nullptr);
}

TEST_F(ProjectTest, RowsAreBroughtToTheWidthKeepingTheirCoil)
{
    Cvg2Project project;
    CDataNodeProject& u1 = node(project, "U1");
    programRow(u1, {"1", "2", "3", "4", "5"});
    programRow(u1, {"C"});
    otherRow(u1, ROW_EPR_TEXT);
    project.RecreateEPR(3);
    std::vector<QStringList> rows;
    for (const auto& pRow : u1.m_listEPR) {
        QStringList cells;
        for (const auto& pCell : pRow->m_listPRP)
            cells << pCell->m_sPos;
        rows.push_back(cells);
    }
    EXPECT_EQ(rows, (std::vector<QStringList>{{"1", "2", "5"}, {"", "", "C"}, {"", "", ""}}));
    project.RecreateEPR(0);
    EXPECT_EQ(u1.m_listEPR.front().m_listPRP.size(), 1u);
    EXPECT_EQ(u1.m_listEPR.front().m_listPRP.front().m_sPos, "5");
}

TEST_F(ProjectTest, CabinetsFollowTheMainLibrary)
{
    Cvg2Project project;
    CDataBox& a = add(project.m_listBox);
    a.m_sName = "A";
    CDataSurface& s1 = add(a.m_listSurface);
    s1.m_sName = "s1";
    add(s1.m_listContain).m_sName = "Б1";
    add(a.m_listSurface).m_sName = "s3";
    add(a.m_listContain).m_sName = "own";
    add(project.m_listBox).m_sName = "B";

    EXPECT_FALSE(project.SyncBlockByBox({}));
    EXPECT_EQ(project.m_listBox.size(), 2u);
    ASSERT_TRUE(project.SyncBlockByBox({{"A", {"s1", "s2"}}}));
    ASSERT_EQ(project.m_listBox.size(), 1u);
    const CDataBox& box = project.m_listBox.front();
    EXPECT_EQ(box.m_sName, "A");
    EXPECT_TRUE(box.m_listContain.empty());
    ASSERT_EQ(box.m_listSurface.size(), 2u);
    EXPECT_EQ(box.m_listSurface.front().m_sName, "s1");
    ASSERT_EQ(box.m_listSurface.front().m_listContain.size(), 1u);
    EXPECT_EQ(box.m_listSurface.front().m_listContain.front().m_sName, "Б1");
    EXPECT_EQ(box.m_listSurface.back().m_sName, "s2");
    EXPECT_TRUE(box.m_listSurface.back().m_listContain.empty());
}

TEST_F(ProjectTest, DevicesThatAnApparatusStandsForLeaveTheList)
{
    Cvg2Project project;
    CDataNodeProject& u1 = node(project, "U1");
    apparatus(u1, "KM1").m_nIdDevice = 7;
    apparatus(u1, "KM5").m_nIdDevice = 8;
    CElementSAU& free = apparatus(u1, "KM6");
    project.m_listDevice = {{7, "", "U1-KM2", "S", "12"},
                            {9, "", "U1-KT1", "T", "13"},
                            {8, "", "KM5", "", ""},
                            {0xFFFFFFFFu, "", "X", "", ""}};
    free.m_nIdDevice = -1;
    project.StructForActualityDeleteUsed();
    EXPECT_EQ(u1.m_listSAU.front().m_sPos, "KM2");
    EXPECT_EQ(free.m_sPos, "X");
    ASSERT_EQ(project.m_listDevice.size(), 1u);
    EXPECT_EQ(project.m_listDevice.front().nValue, 9u);

    IVX::tagDevice device{1, "mine", "", "", ""};
    EXPECT_FALSE(project.GetApparatAndDeleteFromList("U1-KT2", device));
    EXPECT_EQ(device.nValue, 1u);
    EXPECT_TRUE(project.GetApparatAndDeleteFromList("U1-KT1", device));
    EXPECT_EQ(device, (IVX::tagDevice{9, "mine", "U1-KT1", "T", "13"}));
    EXPECT_TRUE(project.m_listDevice.empty());
}

TEST_F(ProjectTest, OldDataTakeTheDrawingCodesOfTheirModel)
{
    struct SCase
    {
        const char* pModel;
        const char* pPos;
        const char* pCode;
        bool bCoil;
        const char* pCodeAfter;
        std::int32_t idGO;
    };
    const SCase cases[] = {
        {"Other", "KM1", "", false, " ", 0},    {"Other", "", "X", false, "", 0},
        {"Siemens", "СЧ1", "x", true, " ", 3}, // Cyrillic С
        {"Siemens", "M1", "R", true, "R", 102}, {"Siemens", "M1", "Q", true, "S", 101},
        {"Siemens", "N1", "", true, " ", 3},    {"Siemens", "N1", "И", true, "N", 4},
        {"Siemens", "T1", "S", true, " ", 7},   {"Siemens", "K1", "И", false, "N", 2},
        {"Siemens", "K1", "S", false, " ", 1},  {"Penza", "M1", "CБC", true, "N", 6},
        {"Penza", "СЧ1", "CЧC", true, " ", 5},  {"Penza", "C1", "И", false, "N", 11},
        {"Penza", "T1", " ", false, " ", 8},    {"Penza", "K1", "И", false, "N", 2},
        {"Penza", "K1", "", false, " ", 1},
    };
    for (const SCase& c : cases) {
        Cvg2Project project;
        CDataNodeProject& u1 = node(project, "U1");
        CElementEPR& row = programRow(u1, {"", ""});
        CElementPRP& cell = c.bCoil ? row.m_listPRP.back() : row.m_listPRP.front();
        cell.m_sPos = QString::fromUtf8(c.pPos);
        cell.m_sCodeGO = QString::fromUtf8(c.pCode);
        CzevAllDataOneModel model;
        model.m_sName = c.pModel;
        project.NormalizeOldDataIso(&model);
        EXPECT_EQ(cell.m_sCodeGO, QString::fromUtf8(c.pCodeAfter)) << c.pModel << c.pPos << c.pCode;
        EXPECT_EQ(cell.m_idGO, c.idGO) << c.pModel << c.pPos << c.pCode;
    }
}

TEST_F(ProjectTest, ZonesAndRungsOfOneNodeOrOfAll)
{
    Cvg2Project project;
    CDataNodeProject& u1 = node(project, "U1");
    CDataNodeProject& u2 = node(project, "U2");
    for (CDataNodeProject* pNode : {&u1, &u2}) {
        programRow(*pNode, {"SB1", "KM1"});
        programRow(*pNode, {"SB2", ""}).m_listPRP.front().m_sCodeGO = " ";
    }
    project.RecreateZoneEPR("u2");
    EXPECT_EQ(u1.m_listEPR.front().m_nZone, 0);
    EXPECT_EQ(u2.m_listEPR.front().m_nZone, 1);
    project.RecreateZoneEPR("U9");
    project.RecreateZoneEPR("");
    EXPECT_EQ(u1.m_listEPR.back().m_nZone, 1);

    // The lower row's contact ends in a loose wire.
    CCollectorError errors;
    project.RecreateModelSketch(errors, "u2");
    project.RecreateModelSketch(errors, "U9");
    EXPECT_EQ(messages(errors), (QStringList{"В строке узла U2 не закончена строка ПРП."}));
    project.RecreateModelSketch(errors, "");
    EXPECT_EQ(messages(errors), (QStringList{"В строке узла U2 не закончена строка ПРП.",
                                             "В строке узла U1 не закончена строка ПРП."}));
}
