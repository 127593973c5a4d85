// Truncated, mutated and random archives fed to every record's Serialize: each read ends, and
// whatever a read accepts saves again and reads back to the same bytes.
#include "archivebytes.h"

#include "plc/data/collectorerror.h"
#include "plc/data/dataallcreatemdl.h"
#include "plc/data/databox.h"
#include "plc/data/datajournaltomodif.h"
#include "plc/data/datasettingconfig.h"
#include "plc/data/datastepmem.h"
#include "plc/data/elementmbl.h"
#include "plc/data/elementrezerv.h"
#include "plc/data/zevdatalinadr.h"
#include "plc/data/zevdatalogical.h"
#include "plc/data/zevdatamdlreal.h"
#include "plcfixtures.h"

#include <random>
#include <vector>

namespace {

class SerializeFuzzTest : public ArchiveTest
{
protected:
    // Most truncations of one seed, so that large records stay quick.
    static constexpr int kTruncations = 120;
    static constexpr int kMutations = 150;
    static constexpr int kRandom = 40;

    template <class T>
    void fuzz(T& seed)
    {
        const QByteArray valid = bytesOf(seed);
        ASSERT_FALSE(valid.isEmpty());
        T exact;
        ASSERT_TRUE(read(exact, valid));
        ASSERT_EQ(bytesOf(exact), valid);

        std::mt19937 rng(std::uint32_t(valid.size()) * 7919u);
        std::vector<QByteArray> inputs;
        const qsizetype nStride = std::max<qsizetype>(1, valid.size() / kTruncations);
        for (qsizetype nLength = 0; nLength < valid.size(); nLength += nStride)
            inputs.push_back(valid.left(nLength));
        for (int i = 0; i < kMutations; ++i) {
            QByteArray mutated = valid;
            for (int nFlips = 1 + int(rng() % 4); nFlips > 0; --nFlips)
                mutated[qsizetype(rng() % std::uint32_t(mutated.size()))] = char(rng());
            if (rng() % 4 == 0)
                mutated.truncate(qsizetype(rng() % std::uint32_t(mutated.size())));
            inputs.push_back(mutated);
        }
        for (int i = 0; i < kRandom; ++i) {
            QByteArray random(qsizetype(rng() % 300), '\0');
            for (char& ch : random)
                ch = char(rng() % 4 == 0 ? rng() : 0);
            inputs.push_back(random);
        }

        int nAccepted = 0;
        for (const QByteArray& input : inputs) {
            // Every version that has a gate, and the current one.
            const std::uint32_t nVersion = 3 + rng() % 8;
            T record;
            if (!read(record, input, nVersion))
                continue;
            ++nAccepted;
            const QByteArray saved = bytesOf(record);
            T again;
            ASSERT_TRUE(read(again, saved));
            ASSERT_EQ(bytesOf(again), saved);
        }
        // Reading past the end delivers nothing and succeeds, so most truncations are accepted.
        EXPECT_GT(nAccepted, 0);
    }
};

CNavigationError navigation()
{
    CNavigationError target;
    target.m_sNode = "U1";
    target.m_nKind = CNavigationError::KindRow;
    target.m_nNumber = 4;
    return target;
}

using PlcFixtures::add;

} // namespace

TEST_F(SerializeFuzzTest, ProjectRecords)
{
    CElementNumStrDoc numbering;
    numbering.m_nType = DOC_SCHEME;
    numbering.m_nNum1 = 12;
    fuzz(numbering);

    CDataSettingConfig config;
    fuzz(config);

    CCollectorError errors;
    errors.AddError(GROUP_EPR_LOGIC, LEVEL_ERROR, "Ошибка", navigation());
    errors.AddError(GROUP_MODEL, LEVEL_WARNING, "w", CNavigationError());
    fuzz(errors);

    CDataJournalToModif journal;
    journal.m_sNode = "U1";
    journal.m_sSurname = "Петров";
    fuzz(journal);
}

TEST_F(SerializeFuzzTest, BlocksCabinetsModulesAndFilters)
{
    CDataAllCreateMdl module;
    module.m_sKTM = "I1";
    module.m_nNumEnd = 7;
    fuzz(module);

    CElementRezerv reserve;
    reserve.m_sAddress = "A";
    fuzz(reserve);

    CElementMBL block;
    block.m_sName = "Б";
    add(block.m_listPlace).m_sNum = "1";
    add(block.m_listPlace).m_sModule = "Резерв";
    fuzz(block);

    CDataBox box;
    box.m_sName = "Шкаф";
    add(box.m_listContain).m_nCount = 2;
    CDataSurface& surface = add(box.m_listSurface);
    surface.m_sName = "front";
    add(surface.m_listContain).m_sName = "Б";
    fuzz(box);

    CDataStepMem filter;
    add(filter.m_listFiltrNode).m_sName = "U1";
    add(filter.m_listKTM).m_bCheck = true;
    add(filter.m_listKPOS).m_sName = "KM";
    add(filter.m_listPlace);
    fuzz(filter);
}

TEST_F(SerializeFuzzTest, ModelRecords)
{
    // Bounds of one character keep every mutated address space small.
    CzevDataLinAdr space({"#D1 1|0-7#S1 1|A-D", "#h1 2|0-F"});
    CzevDataLinAdrDiapSupPos& pair = add(space.m_listSupPos);
    pair.m_sAddrBeg1 = "0A";
    pair.m_sAddrEnd1 = "0B";
    pair.m_sAddrBeg2 = "0";
    pair.m_sAddrEnd2 = "2";
    fuzz(space);

    CzevDataMdlReal type;
    type.m_sKTM = "I1";
    type.m_sGOST = "ГОСТ";
    add(type.m_listIsoSPVV).m_sIso = "X";
    fuzz(type);

    CzevDataLogical logical;
    logical.m_nAllocCount = 3;
    fuzz(logical);
}

TEST_F(SerializeFuzzTest, ModelBlocksAccessoriesAndBindings)
{
    CzevDataBlocks block;
    block.m_sShortName = "Б";
    add(block.m_listPlace).m_nKind = MDL_INPUT;
    fuzz(block);

    CzevDataAccessory accessory;
    accessory.m_sName = "Винт";
    accessory.m_bSelected = true;
    fuzz(accessory);

    CzevDataComplianceKPOSandGO binding;
    binding.m_sKPOS = "KM";
    add(binding.m_listGO).m_sCodeGO = "S";
    fuzz(binding);

    CzevAllDataOneModel model;
    model.m_sName = "M";
    PlcFixtures::realType(model, "I1", MDL_INPUT, "0", "7");
    add(model.m_listBlocks) = block;
    add(model.m_listAccessory) = accessory;
    add(model.m_listKPOSandGO) = binding;
    fuzz(model);
}

TEST_F(SerializeFuzzTest, NodesRowsCellsAndApparatus)
{
    CElementSAU element;
    element.m_sPos = "KM1";
    element.m_arrUGOData[3] = 7;
    fuzz(element);

    CElementCompo compo;
    add(compo.m_listSAU) = element;
    fuzz(compo);

    CElementUserData data;
    data.m_sName = "N";
    fuzz(data);

    CElementPRP cell;
    cell.m_sPos = "K1";
    add(cell.m_listUserData) = data;
    fuzz(cell);

    CDataNodeProject node;
    add(node.m_listSAU) = element;
    PlcFixtures::programRow(node, {"K1", "KM1"});
    add(node.m_listCompo).m_sName = "A*";
    fuzz(node.m_listEPR.front());
    fuzz(node);

    Cvg2Project project;
    add(project.m_listNode) = node;
    add(project.m_listCreateMdl).m_sKTM = "I1";
    fuzz(project);
}
