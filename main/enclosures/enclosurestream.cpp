#include "main/enclosures/enclosurestream.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

void ReadCatalogue(CProjectLoadStruct& ls, QUuid& record, QString& sText)
{
    const std::uint32_t v = ls.m_nVersion;
    if (v < 150)
        return;
    if (v >= 203) {
        ReadValue(ls.m_stream, record);
    } else {
        std::uint32_t nRecord = 0;
        ReadValue(ls.m_stream, nRecord);
        if (ls.m_stream.fail())
            return;
        try {
            record = CUGODBSave::Instance().GetGUIDByID(QStringLiteral("RECORDS"),
                                                        std::int32_t(nRecord), 0);
        } catch (const CVXError&) {
            // Without the database the record stays unknown; the rest of the record still reads.
            record = QUuid();
        }
    }
    ReadString(ls.m_stream, sText);
}

void ReadFlag(imemstream& in, bool& bFlag)
{
    std::uint8_t nFlag = 0;
    ReadValue(in, nFlag);
    if (!in.fail())
        bFlag = nFlag != 0;
}

void SkipStrings(imemstream& in)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    QString sSkipped;
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i)
        ReadString(in, sSkipped);
}

void SkipOldPlacements(imemstream& in)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
        std::uint32_t nSkipped = 0;
        std::uint32_t nInner = 0;
        ReadValue(in, nSkipped);
        ReadValue(in, nInner);
        for (std::uint32_t j = 0; j < nInner && !in.fail(); ++j) {
            std::uint8_t nByte = 0;
            ReadValue(in, nSkipped);
            ReadValue(in, nByte);
        }
    }
}

void ReadLinkRecords(imemstream& in, std::vector<CELinkRecord>& records)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    records.clear();
    for (std::uint32_t i = 0; i < nCount && !in.fail(); ++i) {
        CELinkRecord& record = records.emplace_back();
        for (std::size_t n = 0; n < CELinkRecord::kStoredTexts; ++n)
            ReadString(in, record.m_texts[n]);
    }
}

void WriteLinkRecords(omemstream& out, const std::vector<CELinkRecord>& records)
{
    WriteValue(out, std::uint32_t(records.size()));
    for (const CELinkRecord& record : records)
        for (std::size_t n = 0; n < CELinkRecord::kStoredTexts; ++n)
            WriteString(out, record.m_texts[n]);
}
