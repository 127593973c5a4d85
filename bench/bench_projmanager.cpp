// The project manager's tree refresh of a project with 2,000 sheets and 5,000 apparatus after
// 100 deletions, beside filling a QStandardItemModel with the same items. And the move of 1,000
// of 5,000 apparatus between two surfaces from the tree, beside the same surface changes
// without the tree; both end with the project's refresh.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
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

constexpr int kMoved = 1000;

// A cabinet whose panel holds every apparatus, and an empty door.
struct SCabinet
{
    CProjectContainer projects;
    CProject* pProject = nullptr;
    CESurface* pPanel = nullptr;
    CESurface* pDoor = nullptr;
    std::vector<CApparatus*> moved;

    SCabinet()
    {
        pProject = projects.AddProject();
        CEBox* pBox = pProject->GetEComponents().AddBox("Шкаф", "", "", "", "");
        pPanel = pBox->AddSurface("Панель", "", "", "", "");
        pDoor = pBox->AddSurface("Дверь", "", "", "", "");
        for (int i = 1; i <= kApparatus; ++i) {
            CApparatus& apparatus =
                AddTestApparatus(*pProject, std::uint32_t(i), QStringLiteral("A%1").arg(i));
            pPanel->AddApparatus(&apparatus);
            if (i % (kApparatus / kMoved) == 0)
                moved.push_back(&apparatus);
        }
    }
};

void BM_MoveApparatusThroughTheTree(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        SCabinet cabinet;
        CProjectTree tree(cabinet.projects);
        tree.Refresh();
        const QStandardItem* pFolder =
            tree.FindItem(cabinet.pProject, 0, PMTree::kComponents, 0, PMTree::kProject,
                          QString::fromUtf8(PMTree::kComponentsText));
        state.ResumeTiming();
        tree.MoveToSurface(*cabinet.pProject, cabinet.moved, cabinet.pPanel, cabinet.pDoor,
                           pFolder);
        cabinet.pProject->Refresh(nullptr, nullptr, 1, 2046);
        benchmark::DoNotOptimize(cabinet.pDoor->GetApparatus().size());
    }
}
BENCHMARK(BM_MoveApparatusThroughTheTree)->Unit(benchmark::kMillisecond);

void BM_MoveApparatusWithoutTree(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        SCabinet cabinet;
        state.ResumeTiming();
        cabinet.pProject->GetPURefreshState().ResetPURefreshState(1);
        for (CApparatus* pApparatus : cabinet.moved) {
            cabinet.pDoor->AddApparatus(pApparatus);
            cabinet.pPanel->RemoveApparatus(pApparatus);
        }
        cabinet.pProject->Refresh(nullptr, nullptr, 1, 2046);
        benchmark::DoNotOptimize(cabinet.pDoor->GetApparatus().size());
    }
}
BENCHMARK(BM_MoveApparatusWithoutTree)->Unit(benchmark::kMillisecond);

} // namespace
