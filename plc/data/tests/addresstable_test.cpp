// The address table of the allocation for the documents and its text file.
#include "plcfixtures.h"

#include "platform/core/cp1251.h"
#include "platform/win/messagebox.h"
#include "plc/data/tempfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace PlcFixtures;

namespace {

class AddressTableTest : public ::testing::Test
{
protected:
    AddressTableTest()
    {
        // Numbers 0 to 63: "00" to "3F".
        m_model.m_linAdr.Init({"#h1 1|0-3#H1 1|0-F"});
        CzevDataMdlReal& input = realType(m_model, "I1", MDL_INPUT, "00", "0F");
        input.m_nDimension = 8;
        input.m_sMask = "0";
        input.m_sPowerZone = "2+6";
        realType(m_model, "S", MDL_SYSTEM, "", "");
        logicalType(m_model, "T", "20", "3F", 3);
        m_pNode = &node(m_project, "U1");
        VXWin::CMessageBoxService::Clear();
    }

    CElementSAU& placed(const QString& sPos, const QString& sKTM, const QString& sAddress)
    {
        CElementSAU& element = apparatus(*m_pNode, sPos, sKTM);
        element.m_sAddress = sAddress;
        element.m_sBusLeft = "И81";
        element.m_sBusRight = "0";
        element.m_nAllocState = CElementSAU::kAllocPlaced;
        return element;
    }

    long create(bool bReserve, bool bLogical, bool bBuses)
    {
        return m_project.CreateAreaForDocument(m_rows, &m_model, bReserve, bLogical, bBuses);
    }

    Cvg2Project m_project;
    CzevAllDataOneModel m_model;
    CDataNodeProject* m_pNode = nullptr;
    std::vector<CworkAreaAllocationMemory> m_rows;
};

} // namespace

TEST_F(AddressTableTest, OneRowPerAddressWithItsAdmissibleTypes)
{
    EXPECT_EQ(create(false, false, false), 0);
    ASSERT_EQ(m_rows.size(), 64u);
    EXPECT_EQ(m_rows[0].m_sAddr, "00");
    EXPECT_EQ(m_rows[0].m_sTypes, "+I1+");
    EXPECT_EQ(m_rows[16].m_sTypes, "??????");
    EXPECT_EQ(m_rows[63].m_sAddr, "3F");
    EXPECT_EQ(m_rows[63].m_sTypes, "+T+");
    EXPECT_TRUE(m_rows[5].m_sNode.isEmpty());
    EXPECT_EQ(m_project.CreateAreaForDocument(m_rows, nullptr, true, true, true), 0);
}

TEST_F(AddressTableTest, LogicalCellsOfAnApparatus)
{
    placed("KT1", "T", "28"); // number 40
    EXPECT_EQ(create(false, false, false), 1);
    EXPECT_EQ(m_rows[40].m_sPOS, "KT1");
    EXPECT_EQ(m_rows[40].m_sNode, "U1");
    EXPECT_EQ(m_rows[40].m_sOwner, "T");
    EXPECT_TRUE(m_rows[41].m_sPOS.isEmpty());

    // Row 40 counts twice: once as the apparatus, once as its first cell.
    EXPECT_EQ(create(false, true, false), 4);
    EXPECT_EQ(m_rows[41].m_sPOS, "KT1(+1)");
    EXPECT_EQ(m_rows[42].m_sPOS, "KT1(+2)");
    EXPECT_EQ(m_rows[42].m_sShinL, "И81");
    EXPECT_TRUE(m_rows[43].m_sPOS.isEmpty());

    // At N - 2 only the two last rows are filled.
    m_pNode->m_listSAU.front().m_sAddress = "3E";
    EXPECT_EQ(create(false, true, false), 3);
    EXPECT_EQ(m_rows[63].m_sPOS, "KT1(+1)");
}

TEST_F(AddressTableTest, FixedAddressesUnknownAddressesAndReserve)
{
    CElementSAU& fixed = placed("KM1", "I1", "01");
    fixed.m_nAllocState = CElementSAU::kAllocFixed;
    placed("KM2", "I1", "ZZ");
    CElementRezerv& reserve = add(m_pNode->m_listRezerv);
    reserve.m_sAddress = "07";
    reserve.m_sKTM = "I1";
    add(m_pNode->m_listRezerv).m_sAddress = "??";
    EXPECT_EQ(create(false, false, false), 0);
    EXPECT_TRUE(m_rows[1].m_sPOS.isEmpty());
    EXPECT_EQ(create(true, false, false), 1);
    EXPECT_EQ(m_rows[7].m_sPOS, "Резерв");
    EXPECT_EQ(m_rows[7].m_sOwner, "I1");
}

TEST_F(AddressTableTest, BusesOfThePowerZone)
{
    placed("SB1", "I1", "03").m_sBusLeft = "И82";
    EXPECT_EQ(create(false, false, true), 1);
    // Zones of 2 and 6 cells from the module's start 0: number 3 lies in the second.
    std::vector<QString> left;
    for (int i = 0; i < 10; ++i)
        left.push_back(m_rows[std::size_t(i)].m_sShinL);
    EXPECT_EQ(left,
              (std::vector<QString>{"", "", "И82", "И82", "И82", "И82", "И82", "И82", "", ""}));
    EXPECT_EQ(m_rows[2].m_sShinR, "0");
}

TEST_F(AddressTableTest, AnIncompleteTypeLeavesTheTableAsItWas)
{
    m_rows.resize(2);
    m_rows[0].m_sAddr = "kept";
    add(m_model.m_listMdlReal).m_nType = MDL_INPUT;
    EXPECT_EQ(create(true, true, true), 0);
    ASSERT_EQ(m_rows.size(), 2u);
    EXPECT_EQ(m_rows[0].m_sAddr, "kept");
}

TEST_F(AddressTableTest, ARowWithoutAnAddressTextShowsQuestionMarks)
{
    m_model.m_linAdr.m_arrAddr[5].clear();
    create(false, false, false);
    EXPECT_EQ(m_rows[5].m_sAddr, "??????");
}

TEST_F(AddressTableTest, TheTableIsWrittenIntoTheUsersOwnFolder)
{
    placed("KM1", "I1", "00");
    create(false, false, false);
    m_rows.resize(2);
    const QString sFolder = Vg2TempFiles::UserFolder();
    ASSERT_FALSE(sFolder.isEmpty());
    EXPECT_EQ(QFileInfo(sFolder).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::ExeOther),
              QFile::Permissions());
    const QString sName = QStringLiteral("area-%1.txt").arg(QCoreApplication::applicationPid());
    const QString sPath = sFolder + '/' + sName;
    // A link standing under the name is replaced, not followed.
    const QString sTarget = sFolder + "/target-" + sName;
    QFile::remove(sPath);
    ASSERT_TRUE(QFile::link(sTarget, sPath));
    m_project.SaveAreaInTxtFile(sName, m_rows);
    EXPECT_FALSE(QFileInfo(sPath).isSymLink());
    EXPECT_FALSE(QFile::exists(sTarget));
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        file.readAll(),
        VXText::toCp1251("|      00|I1| U1|     KM1|     И81|       0|                +I1+|\n"
                         "|      01|  |   |        |        |        |                +I1+|\n"));
    file.close();
    QFile::remove(sPath);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // A name that is not a plain file name is refused with the message.
    m_project.SaveAreaInTxtFile("../escape.txt", m_rows);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sText,
              "Ошибка открытия файла " + sFolder + "/../escape.txt");
}
