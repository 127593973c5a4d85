// Loading the text-field holders of 50,000 symbols of five values each from the model stream,
// beside plain reads of the same values from the same bytes.

#include "main/entry/streams/streamvalues.h"
#include "main/symbols/holders/tfholderonsheet.h"
#include "main/symgraphics/objectparsere3.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kHolders = 50000;
constexpr int kValuesPerHolder = 5;

// A symbol whose description shows the five fields, all of which the stream holds.
class CBenchSymbol : public ITextFieldOwner
{
public:
    CBenchSymbol()
    {
        const char* const meanings[] = {"БЦО аппарата", "Номер зажима", "Адресная ссылка", "Тип",
                                        "Надпись"};
        for (int i = 0; i < kValuesPerHolder; ++i) {
            const QString sName = QStringLiteral("Поле %1").arg(i);
            m_parser.SetFieldValue(sName, meanings[i]);
            m_parser.TextFields().push_back(CTextFieldDef{meanings[i], sName});
        }
    }
    CGraphSheet* GetTextFieldSheet() const override { return nullptr; }
    const CObjectParserDB* GetTextFieldParser() const override { return &m_parser; }
    void OnTextFieldChanged(const QString&, const QString&, bool) override {}
    void ApplyFieldStyle(CTextFieldValueDB&, bool) override {}
    std::uint32_t GetTextFieldOwnerID() const override { return 0; }
    std::uint32_t GetTextFieldReference() const override { return 0; }
    CDPoint GetTextFieldBasePoint() const override { return CDPoint(); }

private:
    CObjectParserE3 m_parser;
};

QByteArray HolderStream()
{
    CBenchSymbol symbol;
    omemstream out;
    for (int i = 0; i < kHolders; ++i) {
        CTFHolderOnSheet holder;
        holder.SetOwner(&symbol);
        for (int k = 0; k < kValuesPerHolder; ++k)
            holder.SetValue(k + 1, QStringLiteral("Поле %1").arg(k),
                            QStringLiteral("-K%1:%2").arg(i).arg(k), false);
        holder.Save(out);
    }
    return out.bytes();
}

void BM_LoadHolders(benchmark::State& state)
{
    const QByteArray bytes = HolderStream();
    CBenchSymbol symbol;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CTFHolderOnSheet> holders(kHolders);
        for (CTFHolderOnSheet& holder : holders)
            holder.SetOwner(&symbol);
        state.ResumeTiming();
        imemstream in(bytes);
        for (CTFHolderOnSheet& holder : holders)
            holder.Load(in, 310);
        if (!in.eof() || in.fail())
            state.SkipWithError("stream not read to its end");
        benchmark::DoNotOptimize(holders.data());
        state.PauseTiming();
        holders.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The same values read field by field into locals: what any reader of the bytes pays.
void BM_ReadHolderBytesPlain(benchmark::State& state)
{
    const QByteArray bytes = HolderStream();
    for (auto _ : state) {
        imemstream in(bytes);
        QString sText, sFont, sName;
        std::uint32_t nCount = 0, nKind = 0, nFirst = 0, nSecond = 0;
        bool b = false;
        double d = 0;
        std::int32_t nColor = 0;
        for (int i = 0; i < kHolders; ++i) {
            ReadValue(in, nCount);
            for (std::uint32_t k = 0; k < nCount; ++k) {
                ReadString(in, sText);
                ReadValue(in, b);
                ReadValue(in, b);
                ReadString(in, sFont);
                for (int n = 0; n < 3; ++n)
                    ReadValue(in, b);
                for (int n = 0; n < 3; ++n)
                    ReadValue(in, d);
                ReadValue(in, nColor);
                ReadValue(in, b);
                ReadString(in, sName);
                ReadValue(in, nKind);
                ReadValue(in, nFirst);
                ReadValue(in, nSecond);
                ReadValue(in, b);
                ReadValue(in, b);
                benchmark::DoNotOptimize(sText.constData());
                benchmark::DoNotOptimize(sName.constData());
            }
        }
        if (!in.eof() || in.fail())
            state.SkipWithError("stream not read to its end");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_LoadHolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHolderBytesPlain)->Unit(benchmark::kMillisecond);
