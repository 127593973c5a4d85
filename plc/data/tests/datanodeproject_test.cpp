// Project nodes, program rows and cells, and the apparatus of the control system: bytes,
// version gates, zones, checks and the node operations.
#include "archivebytes.h"
#include "plcfixtures.h"

#include "plc/data/elementunioncompo.h"

using namespace ArchiveBytes;
using namespace PlcFixtures;

namespace {

using NodeTest = ArchiveTest;

CElementSAU sample()
{
    CElementSAU element;
    element.m_nIdDevice = 9;
    element.m_sPos = "KM1";
    element.m_sKTM = "O5";
    element.m_sAddress = "A";
    element.m_bFixAddress = true;
    element.m_sBusLeft = "L";
    element.m_sBusRight = "R";
    element.m_sPlace = "P";
    element.m_sComment = "C";
    element.m_sPurpose = "F";
    element.m_sGuidUGO = "G";
    element.m_sUGOText1 = "T1";
    element.m_sApparatus = "12";
    element.m_sUGOText2 = "T2";
    element.m_sWire = "W";
    element.m_sAngle = "90";
    element.m_nAllocState = 8;
    element.m_arrUGOData[0] = 1;
    element.m_arrUGOData[15] = 0xFE;
    element.m_nUGOData = 3;
    return element;
}

// The strings and state that every version carries.
QByteArray sauHead()
{
    return str("KM1") + str("O5") + str("A") + flag(true) + str("L") + str("R") + str("P") +
           str("C") + str("F") + str("12") + str("T2") + str("G") + str("T1") + str("W") +
           str("90") + i32(8);
}

} // namespace

TEST_F(NodeTest, ApparatusBytesAndTheSymbolAnglesFromVersionFive)
{
    CElementSAU element = sample();
    QByteArray angles(16, '\0');
    angles[0] = 1;
    angles[15] = char(0xFE);
    EXPECT_EQ(bytesOf(element), sauHead() + angles + i32(3));
    CElementSAU back = roundTrip(element);
    EXPECT_EQ(back.m_arrUGOData[15], 0xFE);
    EXPECT_EQ(back.m_nIdDevice, 0);

    // Version 4 has no angles: the defaults stay and are written back.
    CElementSAU old;
    ASSERT_TRUE(read(old, sauHead() + QByteArray("trailing"), 4));
    EXPECT_EQ(old.m_nUGOData, 6);
    EXPECT_EQ(old.m_arrUGOData, (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(bytesOf(old), sauHead() + QByteArray(16, '\0') + i32(6));

    CElementCompo compo;
    compo.m_sName = "A*";
    add(compo.m_listSAU) = element;
    EXPECT_EQ(bytesOf(compo), str("A*") + u32(1) + bytesOf(element));
    EXPECT_EQ(roundTrip(compo).m_listSAU.front().m_sUGOText1, "T1");

    CElementUnionCompo line;
    line.m_sName = "A*";
    EXPECT_TRUE(bytesOf(line).isEmpty());
    CElementUserData data;
    data.m_sName = "N";
    data.m_sValue = "0";
    EXPECT_EQ(bytesOf(data), str("N") + str("0"));
}

TEST_F(NodeTest, AllocationBits)
{
    for (int nBits : {0, 5, -1})
        EXPECT_TRUE(CElementSAU::IsBit(nBits, 0));
    int nBits = 10;
    EXPECT_TRUE(CElementSAU::IsBit(nBits, 2));
    EXPECT_FALSE(CElementSAU::IsBit(nBits, 6));
    CElementSAU::SetBit(nBits, 4);
    EXPECT_EQ(nBits, 14);
    CElementSAU::ResetBit(nBits, 10);
    EXPECT_EQ(nBits, 4);
}

TEST_F(NodeTest, CellRowAndNodeBytesWithTheCompositesFromVersionThree)
{
    CElementPRP cell;
    cell.m_sPos = "KM1";
    cell.m_sCodeGO = "S";
    cell.m_bLink = true;
    cell.m_idGO = 101;
    cell.m_nLine = 2;
    cell.m_nLineKind = 4;
    cell.m_bLive = true;
    add(cell.m_listUserData).m_sName = "N";
    const QByteArray cellBytes = str("KM1") + str("S") + flag(true) + i32(101) + i32(2) + u32(1) +
                                 str("N") + str("") + i32(4);
    EXPECT_EQ(bytesOf(cell), cellBytes);
    EXPECT_FALSE(roundTrip(cell).m_bLive);

    CElementEPR row;
    row.m_nType = ROW_EPR_TEXT;
    row.m_sText = "t";
    row.m_nCount = 3;
    row.m_nZone = 5;
    add(row.m_listPRP) = cell;
    EXPECT_EQ(bytesOf(row), i32(2) + str("t") + i32(3) + u32(1) + cellBytes);

    CDataNodeProject node;
    EXPECT_EQ(node.m_sFullName, "Узел");
    EXPECT_EQ(node.m_sShortName, "U");
    QByteArray numbering;
    for (int nKind : {0, 1, 2, 4, 5})
        numbering += i32(nKind) + QByteArray(24, '\0');
    EXPECT_EQ(bytesOf(node),
              str("Узел") + str("U") + u32(0) + u32(0) + u32(0) + u32(5) + numbering + u32(0));

    // A version-2 node has no composites; written again it carries the empty list.
    const QByteArray v2 = str("Узел") + str("U1") + u32(0) + u32(0) + u32(0) + u32(5) + numbering;
    CDataNodeProject old;
    add(old.m_listCompo);
    ASSERT_TRUE(read(old, v2 + u32(1) + str("A*") + u32(0), 2));
    EXPECT_TRUE(old.m_listCompo.empty());
    EXPECT_EQ(bytesOf(old), v2 + u32(0));
    add(old.m_listCompo).m_sName = "A*";
    EXPECT_EQ(roundTrip(old).m_listCompo.front().m_sName, "A*");
    old.m_mapLastNumber["KM"] = 4;
    EXPECT_EQ(CDataNodeProject(old).m_mapLastNumber.at("KM"), 4);
    EXPECT_TRUE(roundTrip(old).m_mapLastNumber.empty());
}

TEST_F(NodeTest, ZonesOfRowsAndTheirApparatus)
{
    CDataNodeProject node;
    node.RecreateZoneEPR();
    std::list<QString> zones = {"3", "1", "3"};
    node.GetListZone(zones, "KM1");
    EXPECT_EQ(zones, (std::list<QString>{"1", "3"}));

    otherRow(node, ROW_EPR_TEXT);
    programRow(node, {"KM1", "KT1"});
    otherRow(node, ROW_EPR_TEXT);
    otherRow(node, ROW_EPR_TEXT);
    otherRow(node, ROW_EPR_ZONE_RESERVE, 3);
    programRow(node, {"KM1", "K2"});
    // A coil without an apparatus joins the zone of the row above.
    programRow(node, {"KM1", ""});
    programRow(node, {"SB1", "K10"});
    otherRow(node, ROW_EPR_PROGRAM);
    node.RecreateZoneEPR();
    std::vector<int> numbers;
    for (const auto& pRow : node.m_listEPR)
        numbers.push_back(pRow->m_nZone);
    EXPECT_EQ(numbers, (std::vector<int>{0, 2, 0, 0, 0, 7, 7, 8, 0}));

    zones.clear();
    node.GetListZone(zones, "KM1");
    EXPECT_EQ(zones, (std::list<QString>{"2", "7"}));
    // Zones 2 and 10 sort as texts.
    node.m_listEPR.back().m_nType = ROW_EPR_ZONE_RESERVE;
    programRow(node, {"", "KM1"});
    node.m_listEPR.back().m_nZone = 10;
    zones.clear();
    node.GetListZone(zones, "KM1");
    EXPECT_EQ(zones, (std::list<QString>{"10", "2", "7"}));
}

TEST_F(NodeTest, FindingApparatusAndCells)
{
    CDataNodeProject node;
    CElementSAU& padded = apparatus(node, " km1 ");
    CDataSettingConfig settings;
    EXPECT_EQ(node.GetElementSauForName("KM1", &settings), &padded);
    EXPECT_EQ(node.GetElementSauForName("KM1", nullptr), nullptr);
    EXPECT_EQ(node.GetElementSauForName("km1", nullptr), &padded);
    CElementSAU& exact = apparatus(node, "KM1");
    EXPECT_EQ(node.GetElementSauForName("KM1", &settings), &exact);

    programRow(node, {"KM1", "K2"});
    CElementEPR& row = programRow(node, {"", "KM1"});
    apparatus(node, "SB9");
    EXPECT_TRUE(node.SyncSAUbyEPR(node.m_listSAU, node.m_listEPR));
    ASSERT_EQ(node.m_listSAU.size(), 1u);
    EXPECT_EQ(&node.m_listSAU.front(), &exact);

    Cvg2PtrList<CElementEPR>::iterator it;
    int nColumn = 0;
    EXPECT_TRUE(node.GetElementEPRByPRP(&row.m_listPRP.back(), it, nColumn));
    EXPECT_EQ(&**it, &row);
    EXPECT_EQ(nColumn, 2);
    CElementPRP stray;
    EXPECT_FALSE(node.GetElementEPRByPRP(&stray, it, nColumn));
    EXPECT_EQ(row.GetPRPbyNum(1), &row.m_listPRP.front());
    EXPECT_EQ(row.GetPRPbyNum(3), nullptr);
    EXPECT_TRUE(row.IsPRPBobbin(&row.m_listPRP.back()));
    EXPECT_FALSE(row.IsPRPBobbin(&row.m_listPRP.front()));
    EXPECT_FALSE(CElementEPR().IsPRPBobbin(nullptr));
    EXPECT_EQ(node.GetElementNumStrDocByType(DOC_FUNCTION_TABLE),
              std::next(node.m_listNumStrDoc.begin(), 3)->get());
    EXPECT_EQ(node.GetElementNumStrDocByType(DOC_SCHEME), nullptr);
}

TEST_F(NodeTest, DeletingAMultiLineElement)
{
    CDataNodeProject node;
    programRow(node, {"X", "K1", "Y"});
    programRow(node, {"X", "K1", "Y"});
    programRow(node, {"X", "K1", "Y"});
    programRow(node, {"X", "K1", "Y"});
    int nLine = 1;
    for (const auto& pRow : node.m_listEPR) {
        CElementPRP& cell = *pRow->GetPRPbyNum(2);
        cell.m_nLine = nLine <= 3 ? nLine : 0;
        cell.m_nLineKind = nLine <= 3 ? 4 : 0;
        cell.m_sCodeGO = nLine == 1 ? "S" : "";
        cell.m_idGO = nLine == 1 ? 7 : 0;
        ++nLine;
    }
    CElementPRP* pThird = std::next(node.m_listEPR.begin(), 2)->get()->GetPRPbyNum(2);
    node.DeleteMultiLinePRP(pThird, 1);
    std::vector<QString> column;
    for (const auto& pRow : node.m_listEPR)
        column.push_back(pRow->GetPRPbyNum(2)->m_sPos);
    EXPECT_EQ(column, (std::vector<QString>{"K1", "", "", "K1"}));
    const CElementPRP& top = *node.m_listEPR.front().GetPRPbyNum(2);
    EXPECT_EQ(top.m_sCodeGO, "S");
    EXPECT_EQ(top.m_idGO, 7);
    EXPECT_EQ(top.m_nLine, 0);
    EXPECT_EQ(top.m_nLineKind, 0);
    node.DeleteMultiLinePRP(const_cast<CElementPRP*>(&top), 0);
    EXPECT_TRUE(top.m_sPos.isEmpty());
    EXPECT_EQ(top.m_idGO, 0);
}

TEST_F(NodeTest, ApparatusChecks)
{
    Cvg2Project project;
    project.m_sCurNode = "U1";
    CcommAllData data = common();
    CzevAllDataOneModel model;
    realType(model, "I1", MDL_INPUT, "0", "7");
    logicalType(model, "T", "8", "9", 1);
    model.RecoverIdAdressByName();
    struct SCase
    {
        const char* pPos;
        const char* pKTM;
        const char* pAddress;
        QStringList expected;
    };
    const SCase cases[] = {
        {"KM1", "I1", "3", {}},
        {"", "I1", "", {"Не задано позиционное обозначение."}},
        {"ZZ1", "I1", "", {"Некорректное позиционное обозначение ZZ1."}},
        {"KM", "I1", "", {"У позиционного обозначения KM нет окончания."}},
        // An unknown type with a valid address has no range to check.
        {"KM1",
         "X",
         "9",
         {"У аппарата KM1 задан код типа модуля X, отсутствующий у выбранной модели ПЛК."}},
        {"KM1", "I1", "Q", {"У аппарата KM1 адрес Q не соответствует модели ПЛК."}},
        {"KM1", "I1", "9", {"У аппарата KM1 адрес 9 не соответствует коду типа модуля I1."}},
        {"KT1", "T", "7", {"У аппарата KT1 адрес 7 не соответствует коду типа модуля T."}},
        {"",
         "X",
         "",
         {"Не задано позиционное обозначение.",
          "У аппарата  задан код типа модуля X, отсутствующий у выбранной модели ПЛК."}},
    };
    for (const SCase& c : cases) {
        CElementSAU element;
        element.m_sPos = c.pPos;
        element.m_sKTM = c.pKTM;
        element.m_sAddress = c.pAddress;
        CCollectorError errors;
        element.AutoTest(errors, &data, &model, &project);
        EXPECT_EQ(messages(errors), c.expected) << c.pPos << c.pKTM << c.pAddress;
        for (const auto& pError : errors.GetListError()) {
            EXPECT_EQ(pError->m_nGroup, GROUP_SAU_SYNTAX);
            EXPECT_EQ(pError->m_nLevel, LEVEL_ERROR);
            EXPECT_EQ(pError->m_navigation.m_sNode, "U1");
            EXPECT_EQ(pError->m_navigation.m_nKind, CNavigationError::KindApparatus);
            EXPECT_EQ(pError->m_navigation.m_sText, element.m_sPos);
            EXPECT_EQ(pError->m_navigation.m_nNumber, -1);
        }
    }
}

TEST_F(NodeTest, CellChecks)
{
    Cvg2Project project;
    CDataNodeProject& u1 = node(project, "U1");
    programRow(u1, {"", ""});
    CElementEPR& row = programRow(u1, {"U1-ZZ3", "U1-KM3"});
    project.m_sCurNode = "U1";
    CcommAllData data = common();
    CzevAllDataOneModel model;
    CzevDataComplianceKPOSandGO& binding = add(model.m_listKPOSandGO);
    binding.m_sKPOS = "KM";
    add(binding.m_listGO).m_sCodeGO = "S";
    CzevDataGOforKPOS& blank = add(binding.m_listGO);

    struct SCase
    {
        const char* pPos;
        const char* pCode;
        std::int32_t idGO;
        int nLine;
        QStringList expected;
        std::int32_t idAfter;
    };
    const SCase cases[] = {
        {"U1-KM3", "S", 5, 0, {}, 5},
        {"", "", 0, 0, {}, 0},
        {"U1-ZZ3", "", 1, 0, {"Некорректное позиционное обозначение U1-ZZ3."}, 1},
        {"KM", "", 1, 0, {"У позиционного обозначения KM нет окончания."}, 1},
        {"KM3", "", 0, 0, {"У аппарата KM3 не задан вид изображения на схеме."}, 0},
        {"KM3",
         "S",
         0,
         0,
         {"Аппарата KM3 используется неверно (например как контакт на месте катушки или "
          "наоборот.)."},
         0},
        // The lower rows of a multi-line element need no symbol.
        {"KM3", "S", 0, 2, {}, 0},
        {"KM3", "Q", 4, 0, {"Заданный код рисунка схемы не соответствует аппарату KM3."}, 0},
        // The search gives the use without a code the code " ".
        {"KM3", " ", 4, 0, {}, 4},
    };
    for (const SCase& c : cases) {
        CElementPRP& cell = row.m_listPRP.back();
        cell.m_sPos = c.pPos;
        cell.m_sCodeGO = c.pCode;
        cell.m_idGO = c.idGO;
        cell.m_nLine = c.nLine;
        cell.m_nLineKind = c.nLine > 0 ? 4 : 0;
        CCollectorError errors;
        cell.AutoTest(errors, &data, &model, &project);
        EXPECT_EQ(messages(errors), c.expected) << c.pPos << c.pCode;
        EXPECT_EQ(cell.m_idGO, c.idAfter) << c.pPos << c.pCode;
        for (const auto& pError : errors.GetListError()) {
            EXPECT_EQ(pError->m_nGroup, GROUP_EPR_SYNTAX);
            EXPECT_EQ(pError->m_navigation.m_sNode, "U1");
            EXPECT_EQ(pError->m_navigation.m_nKind, CNavigationError::KindRow);
            EXPECT_EQ(pError->m_navigation.m_nNumber, 2);
        }
    }
    EXPECT_EQ(blank.m_sCodeGO, " ");
}

TEST_F(NodeTest, CrossMapsAndTheNodeCheck)
{
    Cvg2Project project;
    CDataNodeProject& u1 = node(project, "u1");
    apparatus(u1, "km1");
    otherRow(u1, ROW_EPR_TEXT);
    programRow(u1, {"km1", "U2-K1"});
    CMapSauEpr fromSAU;
    CMapSauEpr fromEPR;
    u1.CrossCreateSauEpr(fromSAU, fromEPR, &project);
    EXPECT_EQ(fromSAU, (CMapSauEpr{{"U1-KM1", "KM1"}}));
    EXPECT_EQ(fromEPR, (CMapSauEpr{{"U1-KM1", "U1-2"}, {"U2-K1", "U1-2"}}));

    // The node's check renumbers the zones.
    CCollectorError errors;
    u1.AutoTest(errors, nullptr, nullptr, &project);
    EXPECT_EQ(u1.m_listEPR.back().m_nZone, 2);
}
