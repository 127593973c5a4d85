// The registry under a bulk save: values spread over a few keys, written, then read back through
// keys opened afresh, the way a settings object saves and loads its values.
#include "platform/win/registry.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <optional>
#include <vector>

namespace {

using VXWin::CRegKey;
using VXWin::ERegHive;

constexpr int kKeys = 30;

QString KeyPath(int nKey)
{
    return QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\Bench\\Раздел %1").arg(nKey);
}

QString ValueName(int nValue)
{
    return QStringLiteral("Значение %1").arg(nValue);
}

// Even values are numbers, odd ones texts.
QString Text(int nValue)
{
    return QStringLiteral("1 22 9.00 1 1 0 Контакт %1").arg(nValue);
}

bool WriteAll(int nValues)
{
    std::vector<CRegKey> keys;
    for (int i = 0; i < kKeys; ++i) {
        std::optional<CRegKey> key = CRegKey::Create(ERegHive::CurrentUser, KeyPath(i));
        if (!key)
            return false;
        keys.push_back(*key);
    }
    for (int i = 0; i < nValues; ++i) {
        CRegKey& key = keys[std::size_t(i % kKeys)];
        const bool bOk = i % 2 == 0 ? key.WriteDword(ValueName(i), std::uint32_t(i))
                                    : key.WriteString(ValueName(i), Text(i));
        if (!bOk)
            return false;
    }
    return true;
}

bool ReadAll(int nValues)
{
    std::vector<CRegKey> keys;
    for (int i = 0; i < kKeys; ++i) {
        // Another spelling of the path, as callers use.
        std::optional<CRegKey> key = CRegKey::Open(ERegHive::CurrentUser, KeyPath(i).toUpper());
        if (!key)
            return false;
        keys.push_back(*key);
    }
    for (int i = 0; i < nValues; ++i) {
        const CRegKey& key = keys[std::size_t(i % kKeys)];
        const QString sName = ValueName(i).toLower();
        const bool bOk = i % 2 == 0 ? key.ReadDword(sName) == std::uint32_t(i)
                                    : key.ReadString(sName) == Text(i);
        if (!bOk)
            return false;
    }
    return true;
}

void BM_WriteThenReadBack(benchmark::State& state)
{
    const int nValues = int(state.range(0));
    for (auto _ : state) {
        QFile::remove(CRegKey::HiveFile(ERegHive::CurrentUser));
        if (!WriteAll(nValues) || !ReadAll(nValues)) {
            state.SkipWithError("a value did not round-trip");
            break;
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * nValues);
}

BENCHMARK(BM_WriteThenReadBack)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
