// Module types and logical element types of a PLC model: their checks, archive form, start
// masks, power zones and proposed type codes.
#include "archivebytes.h"

#include "plc/data/collectorerror.h"
#include "plc/data/zevalldataonemodel.h"
#include "plc/data/zevdatalogical.h"
#include "plc/data/zevdatamdlreal.h"

using namespace ArchiveBytes;

namespace {

using ZevDataMdlRealTest = ArchiveTest;

CzevDataMdlReal completeSystemModule()
{
    CzevDataMdlReal module;
    module.m_sFullName = "Процессор";
    module.m_sKTM = "S1";
    module.m_sCharacteristic = "c";
    module.m_sVoltage = "24";
    return module;
}

QStringList messagesOf(const CCollectorError& errors)
{
    QStringList messages;
    for (const auto& pError : errors.GetListError()) {
        EXPECT_EQ(pError->m_nGroup, GROUP_MODEL);
        messages << QString::number(pError->m_nLevel) + " " + pError->m_sMessage;
    }
    return messages;
}

std::unique_ptr<CzevDataMdlReal> moduleType(TYPE_REAL_MDL_ZEV nKind, const QString& sKTM)
{
    auto pType = std::make_unique<CzevDataMdlReal>();
    pType->m_nType = nKind;
    pType->m_sKTM = sKTM;
    return pType;
}

} // namespace

TEST_F(ZevDataMdlRealTest, CompleteSystemModulePassesWithoutAddresses)
{
    CzevDataMdlReal module = completeSystemModule();
    CCollectorError errors;
    CzevAllDataOneModel model;
    module.AutoTest(errors, nullptr, &model, nullptr);
    EXPECT_TRUE(errors.GetListError().empty());
    EXPECT_EQ(model.GetStatusValid(), 20);
}

TEST_F(ZevDataMdlRealTest, ChecksOfAnInputModuleLowerTheStatus)
{
    CzevDataMdlReal module;
    module.m_nType = MDL_INPUT;
    module.m_nDimension = 0;
    auto pLine = std::make_unique<CzevDataIsoSPVV>();
    module.m_listIsoSPVV.push_back(std::move(pLine));
    CCollectorError errors;
    CzevAllDataOneModel model;
    module.AutoTest(errors, nullptr, &model, nullptr);
    EXPECT_EQ(messagesOf(errors),
              (QStringList{
                  "1 Не задано полное имя у одного из физических модулей.",
                  "1 Не задан КТМ у физического модуля ",
                  "0 Не задана характеристика у физического модуля ",
                  "0 Не задано напряжение у физического модуля ",
                  "2 Не задан адрес начала у физического модуля ",
                  "2 Не задан адрес конца у физического модуля ",
                  "2 Не задана маска начала модуля у физического модуля ",
                  "2 Не задана размерность у физического модуля ",
                  "2 Не задана независимость по питанию у физического модуля ",
                  "0 Кол-во полей для адресов в изображении модуля  для СПМ ПЛК не соответствует "
                  "разрядности модуля.",
              }));
    EXPECT_EQ(model.GetStatusValid(), 0);
    model.SetStatusValid(10);
    EXPECT_EQ(model.GetStatusValid(), 0);
    model.SetStatusValidOk();
    EXPECT_EQ(model.GetStatusValid(), 20);

    // Only the picture disagrees with the dimension: the model stays usable.
    CzevDataMdlReal output = completeSystemModule();
    output.m_nType = MDL_OUTPUT;
    output.m_sAddrBeg = "0";
    output.m_sAddrEnd = "F";
    output.m_sMask = "<";
    output.m_sPowerZone = "4+4";
    CCollectorError outputErrors;
    output.AutoTest(outputErrors, nullptr, &model, nullptr);
    EXPECT_EQ(messagesOf(outputErrors),
              QStringList{"0 Кол-во полей для адресов в изображении модуля Процессор для СПМ ПЛК "
                          "не соответствует разрядности модуля."});
    EXPECT_EQ(model.GetStatusValid(), 10);
    // Without a model the check still reports.
    CCollectorError noModel;
    output.AutoTest(noModel, nullptr, nullptr, nullptr);
    EXPECT_EQ(noModel.GetListError().size(), 1u);
}

TEST_F(ZevDataMdlRealTest, LogicalElementChecks)
{
    CzevDataLogical element;
    element.m_sFullName.clear();
    element.m_nDimension = 1;
    CCollectorError errors;
    CzevAllDataOneModel model;
    element.AutoTest(errors, nullptr, &model, nullptr);
    EXPECT_EQ(messagesOf(errors),
              (QStringList{"1 Не задано полное имя у одного из логических злементов ПЛК.",
                           "2 Не задано короткое имя у логического злемента ПЛК ",
                           "2 Не задан адрес начала у логического злемента ПЛК ",
                           "2 Не задан адрес конца у логического злемента ПЛК "}));
    EXPECT_EQ(model.GetStatusValid(), 0);

    CzevDataLogical noCells;
    noCells.m_sKTM = "T";
    CCollectorError none;
    noCells.AutoTest(none, nullptr, &model, nullptr);
    EXPECT_TRUE(none.GetListError().empty());
}

TEST_F(ZevDataMdlRealTest, ModuleTypeBytesAndTheVersionSevenTexts)
{
    CzevDataMdlReal module = completeSystemModule();
    module.m_nType = MDL_INPUT_OUTPUT;
    module.m_sId = "7";
    module.m_sMask = "<";
    module.m_nDimension = 2;
    module.m_sGroup = "G";
    module.m_sGOST = "ГОСТ";
    module.m_nNumBeg = 5;
    module.m_nSearchPos = 9;
    auto pLine = std::make_unique<CzevDataIsoSPVV>();
    pLine->m_sId = "1";
    pLine->m_sIso = "X0";
    module.m_listIsoSPVV.push_back(std::move(pLine));
    const QByteArray head = str("7") + i32(3) + str("S1") + str("Процессор") + str("c") +
                            str("24") + str("") + str("") + str("<") + i32(2) + str("") + u32(1) +
                            str("1") + i32(2) + str("X0");
    EXPECT_EQ(bytesOf(module), head + str("G") + str("ГОСТ"));

    const CzevDataMdlReal back = roundTrip(module);
    EXPECT_EQ(back.m_sGOST, "ГОСТ");
    EXPECT_EQ(back.m_nNumBeg, -1);
    EXPECT_EQ(back.m_nSearchPos, 0);

    CzevDataMdlReal version6;
    ASSERT_TRUE(read(version6, head + str("ignored"), 6));
    EXPECT_TRUE(version6.m_sGroup.isEmpty());
    EXPECT_TRUE(version6.m_sGOST.isEmpty());
    EXPECT_EQ(version6.m_listIsoSPVV.front().m_sIso, "X0");
}

TEST_F(ZevDataMdlRealTest, LogicalElementStoresItsWorkingNumbers)
{
    CzevDataLogical element;
    EXPECT_EQ(element.m_sFullName, "Накопитель без памяти");
    element.m_nKind = 2;
    element.m_sKTM = "T";
    element.m_nNumBeg = 1;
    element.m_nNumEnd = 2;
    element.m_nSearchPos = 3;
    element.m_nAllocCount = 4;
    EXPECT_EQ(bytesOf(element), str("") + i32(2) + str("Накопитель без памяти") + str("T") +
                                    str("") + str("") + str("") + i32(0) + i32(1) + i32(2) +
                                    i32(3) + i32(4));
    EXPECT_EQ(roundTrip(element).m_nAllocCount, 4);
}

TEST_F(ZevDataMdlRealTest, StartMasks)
{
    const struct
    {
        const char* pMask;
        const char* pAddress;
        bool bPasses;
    } cases[] = {
        {"", "1234", true},
        {"*0", "10", true},
        {"*0", "11", false},
        {"0", "910", true}, // a short mask tests the rightmost characters only
        {"=", "0", false},
        {"=", "3", true},
        {":", "0", true},
        {":", "3", false},
        {"<", "8", true},
        {"<", "4", false},
        {">", "4", true},
        {",", "A", false},
        {"*", "A", true},
        {"<?", "16", true}, // "?" joins its character to the next: 16 is a multiple of 8
        {"<?", "12", false},
        {"(?"
         "?",
         "024", true},
        {"%?", "32", true},
        {"%?", "33", false},
        {"?", "5", true}, // nothing left to join
        {"?1", "31", true},
        {"A*", " AZ ", true},
        {"A*", "BZ", false},
        {"*", "", true},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CzevDataMdlReal::IsCoincidenceMask(QString::fromUtf8(item.pMask),
                                                     QString::fromUtf8(item.pAddress)),
                  item.bPasses)
            << "mask '" << item.pMask << "' address '" << item.pAddress << "'";
    }
}

TEST_F(ZevDataMdlRealTest, PowerZones)
{
    CzevDataMdlReal::PowerZones zones{};
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone(" 4 + 0 +12", zones), 2);
    EXPECT_EQ(zones[0], 4u);
    EXPECT_EQ(zones[1], 12u);
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone("+4+4", zones), 1);
    EXPECT_EQ(zones[0], 4u);
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone("", zones), 0);
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone("8", zones), 1);

    QStringList sizes(CzevDataMdlReal::kMaxPowerZones, QStringLiteral("1"));
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone(sizes.join('+'), zones), 100);
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone(sizes.join('+') + "+0", zones), 100);
    EXPECT_EQ(CzevDataMdlReal::GetAllPowerZone(sizes.join('+') + "+1", zones), 0);
}

TEST_F(ZevDataMdlRealTest, ProposedTypeCodesEndForEveryKind)
{
    Cvg2PtrList<CzevDataMdlReal> types;
    CzevDataMdlReal input;
    input.m_nType = MDL_INPUT;
    EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, input), "I1");

    types.push_back(moduleType(MDL_SYSTEM, "I1"));
    EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, input), "I2");

    types.push_back(moduleType(MDL_INPUT, "A"));
    types.push_back(moduleType(MDL_INPUT, "B"));
    EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, input), "I3");
    // A record in the list does not count itself.
    EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, types.back()), "I2");

    const struct
    {
        TYPE_REAL_MDL_ZEV nKind;
        const char* pFirst;
    } letters[] = {{MDL_SYSTEM, "S2"},
                   {MDL_OUTPUT, "O1"},
                   {MDL_INPUT_OUTPUT, "U1"},
                   {TYPE_REAL_MDL_ZEV(7), "X1"}};
    for (const auto& item : letters) {
        CzevDataMdlReal type;
        type.m_nType = item.nKind;
        EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, type), item.pFirst);
    }
    types.push_back(moduleType(MDL_SYSTEM, "U1"));
    types.push_back(moduleType(MDL_SYSTEM, "U2"));
    CzevDataMdlReal both;
    both.m_nType = MDL_INPUT_OUTPUT;
    EXPECT_EQ(CzevDataMdlReal::GetDefaultKTM(types, both), "U3");
}

TEST_F(ZevDataMdlRealTest, NumberParsers)
{
    int nValue = -1;
    EXPECT_TRUE(CzevDataMdlReal::StoI(" 1F ", nValue, 16));
    EXPECT_EQ(nValue, 31);
    EXPECT_FALSE(CzevDataMdlReal::StoI("12x", nValue, 10));
    EXPECT_EQ(nValue, 0);
    EXPECT_FALSE(CzevDataMdlReal::StoI("99999999999", nValue, 10));
    EXPECT_TRUE(CzevDataMdlReal::IsMultiple(" 48", 16));
    EXPECT_TRUE(CzevDataMdlReal::IsMultiple("0", 24));
    EXPECT_FALSE(CzevDataMdlReal::IsMultiple("4a", 2));
    EXPECT_TRUE(CzevDataMdlReal::IsMultiple("-2147483648", -1));
    EXPECT_FALSE(CzevDataMdlReal::IsMultiple("5", 0));
}
