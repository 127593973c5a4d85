// Random and truncated bytes fed to the archive reader: every read ends, nothing crashes, and
// what the reader accepts agrees with the bytes it was given.
#include "archivefiles.h"

#include <random>

namespace {

using ArchiveFuzzTest = ArchiveFiles;

// Every typed read, in an order chosen by the generator.
void readEverything(Cvg2Archive& ar, std::mt19937& rng, int nSteps)
{
    for (int i = 0; i < nSteps; ++i) {
        switch (rng() % 8) {
        case 0: {
            bool b = false;
            ar.Serialize(b);
            break;
        }
        case 1: {
            std::uint16_t n = 0;
            ar.Serialize(n);
            break;
        }
        case 2: {
            std::int32_t n = 0;
            ar.Serialize(n);
            break;
        }
        case 3: {
            std::uint32_t n = 0;
            ar.Serialize(n);
            break;
        }
        case 4: {
            double d = 0;
            ar.Serialize(d);
            break;
        }
        case 5: {
            QUuid g;
            ar.Serialize(g);
            break;
        }
        case 6: {
            QString s;
            if (ar.Serialize(s)) {
                EXPECT_LE(s.size(), 102400);
            }
            break;
        }
        default: {
            QDateTime t;
            ar.Serialize(t);
            break;
        }
        }
    }
}

bool signatureIsValid(const QByteArray& bytes)
{
    if (bytes.size() < 281)
        return false;
    const QByteArray head = bytes.left(16).toLower();
    return head == QByteArray::fromHex("03000000760000006700000032000000");
}

} // namespace

TEST_F(ArchiveFuzzTest, RandomBytes)
{
    std::mt19937 rng(20240601);
    int nAccepted = 0;
    for (int nCase = 0; nCase < 400; ++nCase) {
        QByteArray bytes(int(rng() % 20000), '\0');
        for (char& ch : bytes)
            ch = char(rng());
        // Half the cases get a valid header so that the value readers see random data.
        if (nCase % 2 == 0 && bytes.size() >= 281)
            bytes.replace(0, 281, header());
        const bool bAccepted = load(bytes, [&](Cvg2Archive& ar) { readEverything(ar, rng, 400); });
        EXPECT_EQ(bAccepted, signatureIsValid(bytes)) << nCase;
        nAccepted += bAccepted;
    }
    EXPECT_GT(nAccepted, 100);
}

TEST_F(ArchiveFuzzTest, EveryTruncationOfAValidArchive)
{
    std::mt19937 rng(7);
    std::vector<std::int32_t> values;
    const QByteArray full = save([&](Cvg2Archive& ar) {
        for (int i = 0; i < 60; ++i) {
            std::int32_t n = std::int32_t(rng());
            values.push_back(n);
            QString s = QString(i % 5, QChar(0x0410 + i % 32));
            ar.Serialize(n);
            ar.Serialize(s);
        }
    });
    for (int nLength = 0; nLength <= full.size(); ++nLength) {
        const QByteArray bytes = full.left(nLength);
        int nWhole = 0; // values read back before the cut
        const bool bAccepted = load(bytes, [&](Cvg2Archive& ar) {
            int nOffset = 281;
            for (int i = 0; i < 60; ++i) {
                std::int32_t n = 0;
                QString s;
                ASSERT_TRUE(ar.Serialize(n));
                ASSERT_TRUE(ar.Serialize(s));
                nOffset += 4 + 4 + 4 * (i % 5);
                if (nOffset > nLength)
                    break;
                EXPECT_EQ(n, values[std::size_t(i)]);
                EXPECT_EQ(s, QString(i % 5, QChar(0x0410 + i % 32)));
                ++nWhole;
            }
            readEverything(ar, rng, 50);
        });
        EXPECT_EQ(bAccepted, nLength >= 281) << nLength;
        if (nLength == full.size()) {
            EXPECT_EQ(nWhole, 60);
        }
    }
}
