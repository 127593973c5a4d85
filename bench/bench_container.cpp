// Look-ups and stream round trips of a model container of 50,000 items.
#include "main/entry/streams/streamvalues.h"
#include "main/items/container/commonbundleitem.h"
#include "main/items/container/commonitemcontainer.h"
#include "main/items/description/commonitemdescription.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t kItems = 50000;

class CBenchDescription : public CCommonItemDescription
{
};

} // namespace

// The benchmark items take no descriptions, so the project keeps none for them.
template <>
CCommonDescriptionContainer<CBenchDescription>*
ProjectDescriptionContainer<CBenchDescription>(CProject&)
{
    return nullptr;
}

namespace {

class CBenchItems;

class CBenchItem : public CCommonBundleItem<CBenchDescription, CBenchItems>
{
public:
    CBenchItem(std::uint32_t nID, CBenchDescription* pDescription, CBenchItems* pContainer)
        : CCommonBundleItem(nID, pDescription, pContainer)
    {
    }

    void Save(omemstream& out) const
    {
        CCommonItemBase::Save(out);
        WriteValue(out, m_dLength);
        WriteString(out, m_sMark);
    }

    bool Load(CProjectLoadStruct& ls)
    {
        if (!CCommonItemBase::Load(ls))
            return false;
        ReadValue(ls.m_stream, m_dLength);
        ReadString(ls.m_stream, m_sMark);
        return !ls.m_stream.fail();
    }

    double m_dLength = 0;
    QString m_sMark;
};

class CBenchItems : public CCommonItemContainer<CBenchItem>
{
public:
    CBenchItems() : CCommonItemContainer(22) {}

    bool LoadItem(CProjectLoadStruct& ls) override
    {
        CBenchItem item(0, nullptr, this);
        if (!item.Load(ls))
            return false;
        Add(item);
        return true;
    }
};

void fill(CBenchItems& items)
{
    for (std::uint32_t i = 0; i < kItems; ++i) {
        CBenchItem* pItem = items.CreateItem(nullptr);
        pItem->m_dLength = i * 0.25;
        pItem->m_sMark = QStringLiteral("W%1").arg(i);
    }
}

std::vector<std::uint32_t> shuffledIds()
{
    std::vector<std::uint32_t> ids(kItems);
    std::iota(ids.begin(), ids.end(), 1u);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
    return ids;
}

void BM_AddItems(benchmark::State& state)
{
    for (auto _ : state) {
        CProject project;
        CBenchItems items;
        items.SetOwner(&project);
        fill(items);
        benchmark::DoNotOptimize(items.GetCount());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kItems);
}

void BM_FindById(benchmark::State& state)
{
    CProject project;
    CBenchItems items;
    items.SetOwner(&project);
    fill(items);
    const std::vector<std::uint32_t> ids = shuffledIds();
    for (auto _ : state) {
        for (std::uint32_t nID : ids)
            benchmark::DoNotOptimize(items.Find(nID));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kItems);
}

void BM_SaveAndLoad(benchmark::State& state)
{
    CProject project;
    CBenchItems items;
    items.SetOwner(&project);
    fill(items);
    std::size_t nBytes = 0;
    for (auto _ : state) {
        omemstream out;
        items.Save(out);
        nBytes = out.size();
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, 313, &project);
        CBenchItems loaded;
        loaded.SetOwner(&project);
        if (!loaded.Load(ls) || loaded.GetCount() != kItems)
            state.SkipWithError("load failed");
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kItems);
    state.SetBytesProcessed(std::int64_t(state.iterations() * nBytes));
}

} // namespace

BENCHMARK(BM_AddItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindById)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
