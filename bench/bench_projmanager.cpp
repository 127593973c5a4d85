// The project manager's tree refresh of a project with 2,000 sheets and 5,000 apparatus after
// 100 deletions, beside filling a QStandardItemModel with the same items.

#include "main/items/tests/testapparatus.h"
#include "main/project/projectcontainer.h"
#include "main/projmanager/projecttree.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocuments = 100;
constexpr int kSheetsPerDocument = 20;
constexpr int kApparatus = 5000;
constexpr int kDeleted = 100;

void fill(CProject& project)
{
    CDocContainer& docs = project.GetDocuments();
    for (int i = 0; i < kDocuments; ++i) {
        CDocumentBase* pDoc = docs.CreateDocument(i % 5);
        for (int n = 1; n <= kSheetsPerDocument; ++n)
            pDoc->AddSheet(QStringLiteral("Лист %1").arg(n));
    }
    for (int i = 1; i <= kApparatus; ++i)
        AddTestApparatus(project, std::uint32_t(i), QStringLiteral("A%1").arg(i));
}

void BM_RefreshTreeAfterDeletions(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CProjectContainer projects;
        CProject* pProject = projects.AddProject();
        fill(*pProject);
        CProjectTree tree(projects);
        tree.Refresh();
        for (int i = 1; i <= kDeleted; ++i)
            pProject->GetAppContainer().RemoveByID(std::uint32_t(i * 7));
        state.ResumeTiming();
        tree.Refresh();
        benchmark::DoNotOptimize(tree.Model().rowCount());
    }
}
BENCHMARK(BM_RefreshTreeAfterDeletions)->Unit(benchmark::kMillisecond);

void BM_FillStandardItemModel(benchmark::State& state)
{
    for (auto _ : state) {
        QStandardItemModel model;
        auto* pProject = new QStandardItem("Проект");
        model.appendRow(pProject);
        auto* pDocs = new QStandardItem("Документы");
        pProject->appendRow(pDocs);
        for (int i = 0; i < kDocuments; ++i) {
            auto* pDoc = new QStandardItem(QStringLiteral("Документ %1").arg(i));
            pDocs->appendRow(pDoc);
            for (int n = 1; n <= kSheetsPerDocument; ++n)
                pDoc->appendRow(new QStandardItem(QStringLiteral("Лист %1").arg(n)));
        }
        auto* pComponents = new QStandardItem("Комплектующие");
        pProject->appendRow(pComponents);
        for (int i = 1; i <= kApparatus - kDeleted; ++i)
            pComponents->appendRow(new QStandardItem(QStringLiteral("A%1").arg(i)));
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FillStandardItemModel)->Unit(benchmark::kMillisecond);

} // namespace
