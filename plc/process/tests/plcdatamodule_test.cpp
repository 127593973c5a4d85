// The real PLC process "zev" loads the common data and a model from this process as its host,
// over the channel, and saves them back.

#include "libs/base/cooperation.h"
#include "libs/base/vg2archive.h"
#include "libs/base/voltrixstream.h"
#include "platform/core/littleendian.h"
#include "plc/data/commalldata.h"
#include "plc/data/zevalldataonemodel.h"
#include "testing/recordinghost.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace {

// A host with one stream of common data and one stream per model identifier; what the process
// writes is kept per kind.
class CStreamsHost : public CRecordingHost
{
public:
    bool OpenCommonDataForRead() override
    {
        Select(m_common);
        return CRecordingHost::OpenCommonDataForRead();
    }
    bool OpenModelForRead(QString sId) override
    {
        m_sReadId = sId;
        Select(m_modelStreams[sId]);
        return CRecordingHost::OpenModelForRead(sId);
    }
    bool OpenCommonDataForWrite() override
    {
        m_pTarget = &m_savedCommon;
        return CRecordingHost::OpenCommonDataForWrite();
    }
    bool OpenModelForWrite(const tagModel& model) override
    {
        m_written = model;
        m_pTarget = &m_savedModel;
        Select(QByteArray());
        return CRecordingHost::OpenModelForWrite(model);
    }
    void CloseData() override
    {
        CRecordingHost::CloseData();
        if (m_pTarget)
            *m_pTarget = m_data;
        m_pTarget = nullptr;
    }

    QByteArray m_common;
    std::map<QString, QByteArray> m_modelStreams;
    QString m_sReadId;
    QByteArray m_savedCommon;
    QByteArray m_savedModel;
    tagModel m_written;

private:
    void Select(const QByteArray& data)
    {
        m_data = data;
        m_nPos = 0;
    }
    QByteArray* m_pTarget = nullptr;
};

// The archive of a record as the host keeps it.
template <class T>
QByteArray ArchiveOf(T& record)
{
    CRecordingHost writer;
    writer.OpenCommonDataForWrite();
    CVoltrixStream stream;
    stream.Open(&writer, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    EXPECT_TRUE(archive.Open(&stream, &nVersion));
    EXPECT_TRUE(record.Serialize(archive));
    EXPECT_TRUE(archive.Close());
    return writer.m_data;
}

class PlcDataModuleTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (m_nPid > 0)
            ::kill(m_nPid, SIGKILL);
        CCooperation::Finish();
    }

    IZEV2* Start()
    {
        EXPECT_TRUE(CCooperation::Init());
        IZEV2* pZev = CCooperation::vg2Run(&m_host);
        if (pZev)
            m_nPid = pid_t(VXBytes::loadLE<std::uint64_t>(CCooperation::GetMem()) >> 32);
        return pZev;
    }

    CStreamsHost m_host;
    pid_t m_nPid = 0;
};

} // namespace

TEST_F(PlcDataModuleTest, LoadsCommonDataAndTheListedModelAndSavesThemBackByteForByte)
{
    CcommAllData common;
    common.m_listKPOS.push_back(std::make_unique<CcommDataKPOS>()).m_sKPOS = "KM";
    common.m_listShortText.push_back(std::make_unique<CcommDataText>()).m_sText = "Пуск";
    CzevAllDataOneModel model;
    model.m_sName = "Модель";
    model.m_sId = "17";
    model.m_nParentId = 3;
    CzevDataBlocks& block = model.m_listBlocks.push_back(std::make_unique<CzevDataBlocks>());
    block.m_sShortName = "Б1";
    block.m_listPlace.push_back(std::make_unique<CzevDataPlaceForModul>()).m_nKind = MDL_INPUT;
    model.m_listAccessory.push_back(std::make_unique<CzevDataAccessory>()).m_bSelected = true;
    m_host.m_common = ArchiveOf(common);
    m_host.m_modelStreams["17"] = ArchiveOf(model);
    m_host.m_modelStreams["18"] = QByteArray("other");
    m_host.m_models = {{"Модель", "17", "", 0, 0}, {"Другая", "18", "", 0, 0}};

    IZEV2* pZev = Start();
    ASSERT_NE(pZev, nullptr);
    ASSERT_TRUE(pZev->Load());
    EXPECT_EQ(m_host.m_sReadId, "17");
    ASSERT_TRUE(pZev->Save());
    EXPECT_EQ(m_host.m_savedCommon.toHex(), m_host.m_common.toHex());
    EXPECT_EQ(m_host.m_savedModel.toHex(), m_host.m_modelStreams["17"].toHex());
    EXPECT_EQ(m_host.m_written, (IVX::tagModel{"17", "Модель", "", 0, 0}));

    // A model stream that is not a model fails the load; the model is then not saved.
    m_host.m_models.reverse();
    m_host.m_savedModel.clear();
    EXPECT_FALSE(pZev->Load());
    EXPECT_EQ(m_host.m_sReadId, "18");
    ASSERT_TRUE(pZev->Save());
    EXPECT_TRUE(m_host.m_savedModel.isEmpty());
    EXPECT_EQ(m_host.m_savedCommon.toHex(), m_host.m_common.toHex());
}
