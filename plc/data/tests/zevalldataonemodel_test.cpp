// The PLC model with its blocks, accessories and position-code bindings: bytes, checks, look-ups
// and the host streams.
#include "archivebytes.h"
#include "plcfixtures.h"

#include "libs/base/vg2error.h"
#include "testing/recordinghost.h"

using namespace ArchiveBytes;
using namespace PlcFixtures;

namespace {

using ModelTest = ArchiveTest;

// Opens the protected presets.
class CUse : public CzevDataGOforKPOS
{
public:
    using CzevDataGOforKPOS::SetDBH;
    using CzevDataGOforKPOS::SetDBO;
    using CzevDataGOforKPOS::SetDBR;
    using CzevDataGOforKPOS::SetDBS;
    using CzevDataGOforKPOS::SetDKH;
    using CzevDataGOforKPOS::SetDKO;
};

class CAccessory : public CzevDataAccessory
{
public:
    using CzevDataAccessory::SS;
};

class CModel : public CzevAllDataOneModel
{
public:
    using CzevAllDataOneModel::CorrectComplianceGoKPOS;
};

CzevDataBlocks block(const QString& sShort, const QString& sFull,
                     std::initializer_list<TYPE_REAL_MDL_ZEV> kinds)
{
    CzevDataBlocks result;
    result.m_sShortName = sShort;
    result.m_sFullName = sFull;
    for (const TYPE_REAL_MDL_ZEV nKind : kinds) {
        CzevDataPlaceForModul& place = add(result.m_listPlace);
        place.m_sName = "p";
        place.m_nKind = nKind;
    }
    return result;
}

CzevDataComplianceKPOSandGO& binding(CzevAllDataOneModel& model, const QString& sKPOS)
{
    CzevDataComplianceKPOSandGO& entry = add(model.m_listKPOSandGO);
    entry.m_sKPOS = sKPOS;
    return entry;
}

CzevDataGOforKPOS& use(CzevDataComplianceKPOSandGO& entry, std::int32_t idGO, const QString& sCode,
                       TYPE_USE_THIS_GO nUse = USE_GO_CONTACT, std::int32_t nJoint = 0)
{
    CzevDataGOforKPOS& result = add(entry.m_listGO);
    result.m_idGO = idGO;
    result.m_sCodeGO = sCode;
    result.m_nUse = nUse;
    result.m_nJointAdr = nJoint;
    return result;
}

// A model that passes every model-wide check.
CModel completeModel()
{
    CModel model;
    CzevDataMdlReal& system = realType(model, "S1", MDL_SYSTEM, "", "");
    system.m_sFullName = "Процессор";
    system.m_sCharacteristic = "CPU";
    system.m_sVoltage = "24";
    logicalType(model, "T", "8", "F", 1);
    model.m_listBlocks.push_back(
        std::make_unique<CzevDataBlocks>(block("Б1", "Блок", {MDL_INPUT_OUTPUT})));
    use(binding(model, "KM"), 1, " ");
    CzevDataAccessory& accessory = add(model.m_listAccessory);
    accessory.m_sGroup = "Г";
    accessory.m_sName = "Н";
    return model;
}

} // namespace

TEST_F(ModelTest, RecordBytesFollowTheirArchiveOrder)
{
    CzevDataPlaceForModul place;
    place.m_sName = "A";
    place.m_nKind = MDL_OUTPUT;
    place.m_sAddr = "B";
    EXPECT_EQ(bytesOf(place), i32(2) + str("A") + str("B"));

    CzevDataBlocks blocks;
    blocks.m_sFullName = "F";
    blocks.m_sShortName = "S";
    add(blocks.m_listPlace) = place;
    EXPECT_EQ(bytesOf(blocks), str("F") + str("S") + u32(1) + bytesOf(place));

    // The accessory's flag lies between its module-type code and its record identifier.
    CzevDataAccessory accessory;
    accessory.m_sGOST = "G";
    accessory.m_sGroup = "Гр";
    accessory.m_sName = "N";
    accessory.m_nQuantity = 3;
    accessory.m_sTypeMdl = "I1";
    accessory.m_bSelected = true;
    accessory.m_sRecId = "77";
    EXPECT_EQ(bytesOf(accessory),
              str("G") + str("Гр") + str("N") + i32(3) + str("I1") + flag(true) + str("77"));

    CzevDataGOforKPOS go;
    go.m_sId = "5";
    go.m_nUse = USE_GO_COIL;
    go.m_sNameGO = "Кат";
    go.m_nJointAdr = 2;
    go.m_sCodeGO = "S";
    go.m_idGO = 13;
    EXPECT_EQ(bytesOf(go), str("5") + i32(1) + str("Кат") + i32(2) + str("S") + i32(13));

    CzevDataComplianceKPOSandGO compliance;
    compliance.m_sKPOS = "KM";
    compliance.m_sId = "9";
    add(compliance.m_listGO) = go;
    EXPECT_EQ(bytesOf(compliance), str("9") + str("KM") + u32(1) + bytesOf(go));

    CzevAllDataOneModel model;
    model.m_sName = "M";
    model.m_sId = "12";
    model.m_nParentId = 0x01020304;
    CzevDataLinAdr space = model.m_linAdr;
    EXPECT_EQ(bytesOf(model), str("M") + str("12") + u32(0x01020304) + bytesOf(space) + u32(0) +
                                  u32(0) + u32(0) + u32(0) + u32(0) + i32(20));
    add(model.m_listBlocks) = blocks;
    add(model.m_listAccessory) = accessory;
    add(model.m_listKPOSandGO) = compliance;
    model.m_nStatusValid = 10;
    const QByteArray bytes = bytesOf(model);
    CzevAllDataOneModel back = roundTrip(model);
    EXPECT_EQ(bytesOf(back), bytes);
    EXPECT_EQ(back.m_listAccessory.front().m_sRecId, "77");
    EXPECT_EQ(back.m_nStatusValid, 10);
}

TEST_F(ModelTest, AccessoryAliasesReferToTheirOwnRecord)
{
    CAccessory accessory;
    accessory.SS("  ГОСТ 1 ", " Имя", "Группа  ", 4, " I2 ", true);
    accessory.m_sRecId = "r";
    EXPECT_EQ(accessory.m_rGOST, "ГОСТ 1");
    EXPECT_EQ(accessory.m_rName, "Имя");
    EXPECT_EQ(accessory.m_rGroup, "Группа");
    EXPECT_EQ(accessory.m_sTypeMdl, "I2");
    EXPECT_EQ(accessory.m_nQuantity, 4);
    CzevDataAccessory copy(accessory);
    copy.m_rName = "Другое";
    EXPECT_EQ(copy.m_sName, "Другое");
    EXPECT_EQ(accessory.m_sName, "Имя");
    CzevDataAccessory assigned;
    assigned = accessory;
    EXPECT_EQ(&assigned.m_rGOST, &assigned.m_sGOST);
    EXPECT_EQ(assigned.m_sRecId, "r");
}

TEST_F(ModelTest, PresetsSetEveryFieldButTheIdentifier)
{
    CUse go;
    go.m_sId = "id";
    go.SetDBR();
    EXPECT_EQ(go.m_nJointAdr, 1);
    go.SetDKO();
    EXPECT_EQ(go.m_nJointAdr, 0);
    EXPECT_EQ(go.m_sId, "id");
    struct SCase
    {
        void (CUse::*pSet)();
        std::int32_t idGO;
        TYPE_USE_THIS_GO nUse;
        std::int32_t nJoint;
        const char* pName;
        const char* pCode;
    };
    const SCase cases[] = {
        {&CUse::SetDKO, 1, USE_GO_CONTACT, 0, "Контакт нормально разомкнутый", " "},
        {&CUse::SetDKH, 2, USE_GO_CONTACT, 0, "Контакт нормально замкнутый", "И"},
        {&CUse::SetDBO, 10, USE_GO_COIL, 0, "Катушка нормально разомкнутая", " "},
        {&CUse::SetDBH, 11, USE_GO_COIL, 0, "Катушка нормально замкнутая", "T"},
        {&CUse::SetDBR, 12, USE_GO_COIL, 1, "Катушка сброса Reset", "R"},
        {&CUse::SetDBS, 13, USE_GO_COIL, 2, "Катушка установки Set", "S"},
    };
    for (const SCase& c : cases) {
        (go.*c.pSet)();
        EXPECT_EQ(go.m_idGO, c.idGO);
        EXPECT_EQ(go.m_nUse, c.nUse);
        EXPECT_EQ(go.m_nJointAdr, c.nJoint);
        EXPECT_EQ(go.m_sNameGO, QString::fromUtf8(c.pName));
        EXPECT_EQ(go.m_sCodeGO, QString::fromUtf8(c.pCode));
    }
}

TEST_F(ModelTest, NewModelHasSixteenAddressesAndFailsEveryModelWideCheck)
{
    CzevAllDataOneModel model;
    EXPECT_EQ(model.m_linAdr.GetAllNumber(), 16);
    EXPECT_EQ(model.m_linAdr.GetAdressForNumber(15), "F");
    EXPECT_EQ(model.GetStatusValid(), 20);
    CCollectorError errors;
    model.AutoTest(errors, nullptr, &model, nullptr);
    EXPECT_EQ(messages(errors),
              (QStringList{
                  "Не задан ни один физический модуль. Проектирование не возможно.",
                  "Не задан ни один логический аппарат. Это маловероятный случай, проектирование "
                  "не возможно.",
                  "Не задан ни один физический блок ПЛК. Проектирование не возможно.",
                  "Не задано соответствие КПОЗ и рисунков аппаратов на схеме. Проектирование не "
                  "возможно.",
                  "Не заданы комплектующие изделия ПЛК. Проектирование не возможно."}));
    EXPECT_EQ(errors.GetListError().back().m_nLevel, LEVEL_ERROR);
    EXPECT_EQ(errors.GetListError().front().m_nGroup, GROUP_MODEL);
    EXPECT_EQ(model.GetStatusValid(), 0);

    CModel complete = completeModel();
    CCollectorError none;
    complete.AutoTest(none, nullptr, &complete, nullptr);
    EXPECT_TRUE(messages(none).isEmpty()) << messages(none).join('\n').toStdString();
    EXPECT_EQ(complete.GetStatusValid(), 20);
    complete.m_listAccessory.RemoveAll();
    complete.AutoTest(none, nullptr, &complete, nullptr);
    EXPECT_EQ(complete.GetStatusValid(), 10);
}

TEST_F(ModelTest, BlockPlaceAccessoryAndBindingChecks)
{
    struct SCase
    {
        std::initializer_list<TYPE_REAL_MDL_ZEV> kinds;
        QStringList expected;
        int nStatus;
    };
    const QString sNoInput = "В блоках отсутствуют места для входных модулей";
    const QString sNoOutput = "В блоках отсутствуют места для выходных модулей";
    const SCase cases[] = {
        {{MDL_INPUT_OUTPUT}, {}, 20},
        {{MDL_INPUT, MDL_OUTPUT}, {}, 20},
        {{MDL_SYSTEM}, {sNoInput, sNoOutput}, 0},
        {{MDL_SYSTEM, MDL_OUTPUT}, {sNoInput}, 0},
    };
    for (const SCase& c : cases) {
        CzevAllDataOneModel model;
        CCollectorError errors;
        CzevDataBlocks blocks = block("S", "F", c.kinds);
        blocks.AutoTest(errors, nullptr, &model, nullptr);
        EXPECT_EQ(messages(errors), c.expected);
        EXPECT_EQ(model.GetStatusValid(), c.nStatus);
    }

    CzevAllDataOneModel model;
    CCollectorError errors;
    CzevDataBlocks unnamed = block("", "", {MDL_INPUT_OUTPUT});
    unnamed.m_listPlace.front().m_sName.clear();
    unnamed.AutoTest(errors, nullptr, &model, nullptr);
    CzevDataAccessory accessory;
    accessory.m_sGOST = "ГОСТ";
    accessory.AutoTest(errors, nullptr, &model, nullptr);
    CzevDataComplianceKPOSandGO compliance;
    compliance.m_sKPOS = "KM";
    compliance.AutoTest(errors, nullptr, &model, nullptr);
    EXPECT_EQ(messages(errors),
              (QStringList{"Не задано полное имя у одного из физических блоков.",
                           "Не задано короткое имя у физического блока ",
                           "Не задано имя у одного из мест в физическом блоке.",
                           "Не задана группа у одного из комплектующих изделий ПЛК. ГОСТ",
                           "Не задано Наименование у одного из комплектующих изделий ПЛК. ",
                           "Для КПОЗ KM не задано соответствие рисунков на схеме ЭПР."}));
    // Level 1 faults only: design is still possible.
    EXPECT_EQ(model.GetStatusValid(), 10);
}

TEST_F(ModelTest, SymbolNamesFollowTheCommonDataAndUnknownSymbolsAreDropped)
{
    CModel model;
    CzevDataComplianceKPOSandGO& entry = binding(model, "KM");
    use(entry, 1, " ").m_sNameGO = "old";
    use(entry, 99, "X");
    CcommAllData data;
    CGOElementPRP& symbol = add(data.m_listGO);
    symbol.SetName("Контакт");
    symbol.SetID(1);
    model.CorrectComplianceGoKPOS(&data);
    ASSERT_EQ(entry.m_listGO.size(), 1u);
    EXPECT_EQ(entry.m_listGO.front().m_sNameGO, "Контакт");
    model.CorrectComplianceGoKPOS(nullptr);
    EXPECT_EQ(entry.m_listGO.size(), 1u);
}

TEST_F(ModelTest, LookUps)
{
    CzevAllDataOneModel model;
    model.m_listBlocks.push_back(std::make_unique<CzevDataBlocks>(block("A", "Full", {})));
    model.m_listBlocks.push_back(std::make_unique<CzevDataBlocks>(block("Full", "Other", {})));
    CzevDataBlocks* pA = &model.m_listBlocks.front();
    CzevDataBlocks* pFull = &model.m_listBlocks.back();
    EXPECT_EQ(model.GetBlockForName("A"), pA);
    // A short name wins over another block's full name.
    EXPECT_EQ(model.GetBlockForName("Full"), pFull);
    EXPECT_EQ(model.GetBlockForName("Other"), pFull);
    EXPECT_EQ(model.GetBlockForName("A-Full"), pA);
    EXPECT_EQ(model.GetBlockForName("A - Full"), pA);
    EXPECT_EQ(model.GetBlockForName("A -Full"), nullptr);
    EXPECT_EQ(model.GetBlockForName("A- Full"), nullptr);

    CzevDataComplianceKPOSandGO& first = binding(model, "KM");
    use(first, 5, "", USE_GO_COIL, 1);
    use(first, 6, "S", USE_GO_COIL, 2);
    use(binding(model, "KM"), 6, "S", USE_GO_CONTACT, 7);
    Cvg2PtrList<CzevDataGOforKPOS>* pList = nullptr;
    EXPECT_TRUE(model.GetListGOforKPOS("KM", &pList));
    EXPECT_EQ(pList, &first.m_listGO);
    EXPECT_FALSE(model.GetListGOforKPOS("K", &pList));
    EXPECT_EQ(pList, nullptr);
    EXPECT_EQ(model.GetIdGoForKposAndNameGo("KM", "S", USE_GO_COIL), 6);
    EXPECT_EQ(model.GetIdGoForKposAndNameGo("KM", "", USE_GO_COIL), 0);
    EXPECT_EQ(model.GetIdGoForKposAndNameGo("KM", "S", USE_GO_CONTACT), 0);
    // The later binding of the same code decides.
    EXPECT_EQ(model.GetJointAdressForKposAndIdGo("KM", 6), 7);
    EXPECT_EQ(model.GetJointAdressForKposAndIdGo("KM", 5), 1);
    EXPECT_EQ(model.GetJointAdressForKposAndIdGo("KM", 4), 0);

    CzevDataAccessory& accessory = add(model.m_listAccessory);
    accessory.m_sTypeMdl = " I1 ";
    accessory.m_sName = " Винт ";
    EXPECT_EQ(model.GetAccessoryForKTM("I1"), &accessory);
    EXPECT_EQ(accessory.m_sTypeMdl, "I1");
    EXPECT_EQ(model.GetAccessoryForName("Винт"), &accessory);
    EXPECT_EQ(accessory.m_sName, "Винт");

    const auto kind = [](int n) { return TYPE_REAL_MDL_ZEV(n); };
    EXPECT_TRUE(model.IsCorrectTypeMDL(kind(3), kind(1)));
    EXPECT_TRUE(model.IsCorrectTypeMDL(kind(1), kind(3)));
    EXPECT_FALSE(model.IsCorrectTypeMDL(kind(1), kind(2)));
    EXPECT_FALSE(model.IsCorrectTypeMDL(kind(0), kind(3)));
    EXPECT_TRUE(model.IsCorrectTypeMDL(kind(0), kind(0)));
    EXPECT_FALSE(model.IsCorrectTypeMDL(kind(7), kind(7)));
    EXPECT_EQ(CzevAllDataOneModel::GetNameMDLbyType(kind(3)), "Вход или Выход");
    EXPECT_EQ(CzevAllDataOneModel::GetNameMDLbyType(kind(4)), "неизвестный тип модуля");
}

TEST_F(ModelTest, AddressNumbersOfTheTypes)
{
    CzevAllDataOneModel model;
    CzevDataMdlReal& input = realType(model, "I1", MDL_INPUT, "4", "B");
    CzevDataMdlReal& system = realType(model, "S1", MDL_SYSTEM, "0", "1");
    CzevDataLogical& timer = logicalType(model, "T", "C", "Z", 1);
    model.RecoverIdAdressByName();
    EXPECT_EQ(input.m_nNumBeg, 4);
    EXPECT_EQ(input.m_nNumEnd, 11);
    EXPECT_EQ(system.m_nNumBeg, -1);
    EXPECT_EQ(timer.m_nNumBeg, 12);
    EXPECT_EQ(timer.m_nNumEnd, -1);
    EXPECT_FALSE(model.IsMdlRealbyType(MDL_OUTPUT));
    EXPECT_TRUE(model.IsMdlRealbyType(MDL_INPUT_OUTPUT));
    EXPECT_TRUE(model.IsCorrectAdressAndKTM("I1", "B"));
    EXPECT_FALSE(model.IsCorrectAdressAndKTM("I1", "C"));
    EXPECT_FALSE(model.IsCorrectAdressAndKTM("I1", "Q"));
    EXPECT_FALSE(model.IsCorrectAdressAndKTM("T", "D"));
    EXPECT_FALSE(model.IsCorrectAdressAndKTM("X", "1"));

    input.m_sMask = "*0";
    EXPECT_EQ(model.FindBeginAdrModulForAnyAdr(0, &input), 0);
    EXPECT_EQ(model.FindBeginAdrModulForAnyAdr(7, &input), 0);
    input.m_sMask = "8";
    EXPECT_EQ(model.FindBeginAdrModulForAnyAdr(10, &input), 8);
    EXPECT_EQ(model.FindBeginAdrModulForAnyAdr(7, &input), -1);
}

TEST_F(ModelTest, ModelTravelsThroughTheHostStreams)
{
    CModel model = completeModel();
    model.m_sName = "ПЛК";
    model.m_sId = "31";
    CRecordingHost host;
    ASSERT_TRUE(model.Save(&host));
    ASSERT_EQ(host.m_calls.front().nCommand, 1007u);
    const QByteArray stream = host.m_data;
    EXPECT_EQ(stream, header(10) + bytesOf(model));

    // The name argument plays no part.
    CzevAllDataOneModel loaded;
    host.m_nPos = 0;
    ASSERT_TRUE(loaded.Load(&host, "31", "другое имя"));
    EXPECT_EQ(bytesOf(loaded), bytesOf(model));

    // A refusal keeps the model; a damaged body clears it but keeps its identifiers.
    host.m_bAnswer = false;
    EXPECT_FALSE(loaded.Load(&host, "31", "ПЛК"));
    EXPECT_FALSE(loaded.Save(&host));
    EXPECT_EQ(loaded.m_sName, "ПЛК");
    host.m_bAnswer = true;
    host.m_data = stream.left(kHeaderSize) + str("ПЛК") + str("31") + u32(0) +
                  QByteArray::fromHex("ffffffff");
    host.m_nPos = 0;
    EXPECT_FALSE(loaded.Load(&host, "31", "ПЛК"));
    EXPECT_TRUE(loaded.m_sName.isEmpty());
    EXPECT_EQ(loaded.m_sId, "31");
    EXPECT_FALSE(loaded.m_linAdr.GetInit());
    EXPECT_TRUE(loaded.m_listBlocks.empty());
    // Cleared, it cannot be saved until it is loaded again.
    EXPECT_FALSE(loaded.Save(&host));
    host.m_data = stream;
    host.m_nPos = 0;
    EXPECT_TRUE(loaded.Load(&host, "31", "ПЛК"));
    EXPECT_TRUE(loaded.Save(&host));
}

TEST_F(ModelTest, AFailingNameIdOrParentIsNotReportedAsSuccess)
{
    CzevAllDataOneModel model;
    model.m_sName = "M";
    // A name longer than a reader accepts fails at once.
    const QByteArray tooLong = u32(Cvg2Archive::kMaxStringLength + 1);
    EXPECT_FALSE(read(model, tooLong));
    EXPECT_FALSE(read(model, str("M") + tooLong));
}
