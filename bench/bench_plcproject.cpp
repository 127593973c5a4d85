// The PLC project: saving and loading a project of 200 nodes of 500 rows and 20,000 apparatus
// next to the archive writing and reading the same bytes raw, its check, and the address table over
// a million addresses next to filling as many rows.
#include "plc/data/commalldata.h"
#include "plc/data/vg2project.h"
#include "plc/data/zevalldataonemodel.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kNodes = 200;
constexpr int kRows = 500;
constexpr int kApparatusPerNode = 100;
constexpr int kWidth = 10;

// An archive stream over a byte array.
class CMemoryStream : public Cvg2Stream
{
public:
    CMemoryStream(QByteArray& bytes, bool bLoading) : m_bytes(bytes), m_bLoading(bLoading) {}
    void Close() override {}
    QString GetName() const override { return QStringLiteral("memory"); }
    bool IsOpened() const override { return true; }
    bool IsLoading() const override { return m_bLoading; }
    bool Read(void* pBuffer, unsigned int nSize, unsigned int* pRead) override
    {
        const auto nTake = unsigned(std::min<qsizetype>(nSize, m_bytes.size() - m_nPos));
        std::memcpy(pBuffer, m_bytes.constData() + m_nPos, nTake);
        m_nPos += nTake;
        if (pRead)
            *pRead = nTake;
        return true;
    }
    bool Write(const void* pData, unsigned int nSize) override
    {
        m_bytes.append(static_cast<const char*>(pData), nSize);
        return true;
    }
    int GetStreamLength() override { return int(m_bytes.size()); }

private:
    QByteArray& m_bytes;
    bool m_bLoading;
    qsizetype m_nPos = 0;
};

template <class T>
T& add(Cvg2PtrList<T>& list)
{
    return list.push_back(std::make_unique<T>());
}

const Cvg2Project& largeProject()
{
    static const Cvg2Project project = [] {
        Cvg2Project result;
        result.m_config.m_nCountGOInLine = kWidth;
        for (int n = 0; n < kNodes; ++n) {
            CDataNodeProject& node = add(result.m_listNode);
            node.m_sShortName = QStringLiteral("U%1").arg(n);
            node.m_sFullName = QStringLiteral("Узел %1").arg(n);
            for (int a = 0; a < kApparatusPerNode; ++a) {
                CElementSAU& element = add(node.m_listSAU);
                element.m_sPos = QStringLiteral("KM%1").arg(a);
                element.m_sKTM = QStringLiteral("O5");
                element.m_sAddress = QStringLiteral("%1").arg(a);
                element.m_sComment = QStringLiteral("Пускатель двигателя");
            }
            for (int r = 0; r < kRows; ++r) {
                CElementEPR& row = add(node.m_listEPR);
                for (int c = 0; c < kWidth; ++c) {
                    CElementPRP& cell = add(row.m_listPRP);
                    if (c == 0 || c == kWidth - 1)
                        cell.m_sPos = QStringLiteral("KM%1").arg((r + c) % kApparatusPerNode);
                    cell.m_sCodeGO = cell.m_sPos.isEmpty() ? QString() : QStringLiteral(" ");
                }
            }
        }
        return result;
    }();
    return project;
}

QByteArray bodyOf(Cvg2Project& project)
{
    QByteArray bytes;
    CMemoryStream stream(bytes, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    archive.Open(&stream, &nVersion);
    project.Serialize(archive);
    archive.Close();
    return bytes;
}

void BM_ProjectSave(benchmark::State& state)
{
    Cvg2Project project = largeProject();
    qsizetype nBytes = 0;
    for (auto _ : state)
        nBytes = bodyOf(project).size();
    state.SetBytesProcessed(state.iterations() * nBytes);
}

// Reading, and the release of what was read.
void BM_ProjectLoad(benchmark::State& state)
{
    Cvg2Project project = largeProject();
    QByteArray bytes = bodyOf(project);
    for (auto _ : state) {
        CMemoryStream stream(bytes, true);
        Cvg2Archive archive;
        std::uint32_t nVersion = 0;
        archive.Open(&stream, &nVersion);
        Cvg2Project loaded;
        benchmark::DoNotOptimize(loaded.Serialize(archive));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ArchiveRawBytes(benchmark::State& state)
{
    Cvg2Project project = largeProject();
    const QByteArray source = bodyOf(project).mid(281);
    QByteArray back(source.size(), '\0');
    for (auto _ : state) {
        QByteArray bytes;
        {
            CMemoryStream stream(bytes, false);
            Cvg2Archive archive;
            std::uint32_t nVersion = 10;
            archive.Open(&stream, &nVersion);
            archive.Write(source.constData(), unsigned(source.size()));
            archive.Close();
        }
        CMemoryStream stream(bytes, true);
        Cvg2Archive archive;
        std::uint32_t nVersion = 0;
        archive.Open(&stream, &nVersion);
        unsigned int nRead = 0;
        archive.Read(back.data(), unsigned(back.size()), &nRead);
        benchmark::DoNotOptimize(nRead);
    }
    state.SetBytesProcessed(state.iterations() * 2 * source.size());
}

void BM_ProjectCheck(benchmark::State& state)
{
    Cvg2Project project = largeProject();
    CcommAllData common;
    add(common.m_listKPOS).m_sKPOS = QStringLiteral("KM");
    CzevAllDataOneModel model;
    CzevDataComplianceKPOSandGO& binding = add(model.m_listKPOSandGO);
    binding.m_sKPOS = QStringLiteral("KM");
    add(binding.m_listGO).m_sCodeGO = QStringLiteral(" ");
    for (auto _ : state) {
        CCollectorError errors;
        project.AutoTest(errors, &common, &model, &project);
        benchmark::DoNotOptimize(errors.GetListError().size());
    }
    state.SetItemsProcessed(state.iterations() * kNodes * kRows * kWidth);
}

// 000000 to 999999, with an input type over all of it and 100 apparatus placed.
CzevAllDataOneModel& millionModel()
{
    static CzevAllDataOneModel model = [] {
        CzevAllDataOneModel result;
        result.m_linAdr.Init({QStringLiteral("#D301|0-999#D301|0-999")});
        CzevDataMdlReal& type = add(result.m_listMdlReal);
        type.m_sKTM = QStringLiteral("I1");
        type.m_nType = MDL_INPUT;
        type.m_sAddrBeg = QStringLiteral("000000");
        type.m_sAddrEnd = QStringLiteral("999999");
        return result;
    }();
    return model;
}

void BM_CreateAreaForDocument(benchmark::State& state)
{
    CzevAllDataOneModel& model = millionModel();
    Cvg2Project project;
    CDataNodeProject& node = add(project.m_listNode);
    for (int a = 0; a < 100; ++a) {
        CElementSAU& element = add(node.m_listSAU);
        element.m_sPos = QStringLiteral("SB%1").arg(a);
        element.m_sKTM = QStringLiteral("I1");
        element.m_sAddress = QStringLiteral("%1").arg(a * 9973, 6, 10, QLatin1Char('0'));
        element.m_nAllocState = CElementSAU::kAllocPlaced;
    }
    std::vector<CworkAreaAllocationMemory> rows;
    for (auto _ : state)
        benchmark::DoNotOptimize(project.CreateAreaForDocument(rows, &model, true, true, true));
    state.SetItemsProcessed(state.iterations() * model.m_linAdr.GetAllNumber());
}

void BM_FillRows(benchmark::State& state)
{
    const CzevAllDataOneModel& model = millionModel();
    const int n = model.m_linAdr.GetAllNumber();
    const QString sTypes = QStringLiteral("+I1+");
    std::vector<CworkAreaAllocationMemory> rows;
    for (auto _ : state) {
        rows.clear();
        rows.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            rows[std::size_t(i)].m_sAddr = model.m_linAdr.GetAdressForNumber(i);
            rows[std::size_t(i)].m_sTypes = sTypes;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveRawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAreaForDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
