// The connection table's load on its tree grid: 50,000 child rows under 1,000 roots, each found
// by id, 1,000 marked and all refreshed, next to a plain item model filled with the same texts.

#include "main/controls/ctgridctrl.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRoots = 1000;
constexpr int kChildren = 50;
constexpr int kColumns = 4;

class CBenchItem : public CTGrid::CCTItemInfo
{
public:
    CBenchItem(std::int32_t nId, const QString& sText) : m_nId(nId) { SetItemText(sText); }
    std::int32_t GetRowId() const override { return m_nId; }

private:
    std::int32_t m_nId;
};

QString Text(int nRoot, int nChild, int nColumn)
{
    return QStringLiteral("X%1:%2/%3").arg(nRoot).arg(nChild).arg(nColumn);
}

void BM_CTGridFillFindMarkRefresh(benchmark::State& state)
{
    for (auto _ : state) {
        CTGrid::CCTGridCtrl grid;
        for (int c = 0; c < kColumns; ++c)
            grid.InsertColumn(c, QString::number(c));
        for (int r = 0; r < kRoots; ++r) {
            CTGrid::CCTRow* pRoot = grid.AppendRootRow(
                std::make_unique<CTGrid::CCTItemInfo>(false));
            pRoot->GetItem()->SetItemText(QStringLiteral("Group %1").arg(r));
            for (int n = 0; n < kChildren; ++n) {
                auto pItem = std::make_unique<CBenchItem>(r * kChildren + n, Text(r, n, 0));
                for (int c = 1; c < kColumns; ++c)
                    pItem->SetCellText(c - 1, Text(r, n, c));
                grid.InsertChildRow(pRoot, std::move(pItem), false, false);
            }
        }
        for (int r = 0; r < kRoots; ++r) {
            CTGrid::CCTRow* pRoot = grid.FindRootRow(QStringLiteral("Group %1").arg(r));
            for (int n = 0; n < kChildren; ++n)
                benchmark::DoNotOptimize(
                    grid.FindChildRow(pRoot, r * kChildren + n, Text(r, n, 0), 0));
        }
        CTGrid::CCTRow* pMarked = grid.GetRoot(kRoots / 2);
        for (int i = 0; i < 1000; ++i)
            grid.SetMark(pMarked->GetChild(i % kChildren), i < kChildren);
        for (int i = 0; i < kChildren; ++i)
            grid.SetMark(pMarked->GetChild(i), true);
        grid.RefreshAllRows();
        benchmark::DoNotOptimize(grid.GetMarkedRows().size());
    }
}
BENCHMARK(BM_CTGridFillFindMarkRefresh)->Unit(benchmark::kMillisecond);

void BM_StandardItemModelFill(benchmark::State& state)
{
    for (auto _ : state) {
        QTreeView view;
        QStandardItemModel model(0, kColumns);
        view.setModel(&model);
        for (int r = 0; r < kRoots; ++r) {
            auto* pRoot = new QStandardItem(QStringLiteral("Group %1").arg(r));
            model.appendRow(pRoot);
            for (int n = 0; n < kChildren; ++n) {
                QList<QStandardItem*> row;
                for (int c = 0; c < kColumns; ++c)
                    row.append(new QStandardItem(Text(r, n, c)));
                pRoot->appendRow(row);
            }
        }
        benchmark::DoNotOptimize(model.rowCount());
        view.setModel(nullptr);
    }
}
BENCHMARK(BM_StandardItemModelFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
