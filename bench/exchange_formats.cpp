// The exchange formats on a generated book of 100,000 records, in memory: the book written as
// vCard 4.0 and as vCard 3.0, and read back from vCard and from CSV (this program's export
// form, code page 932, and UTF-8). Bytes per second count the vCard or CSV text.
#include <benchmark/benchmark.h>

#include <string>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"
#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/VCardWriter.h"
#include "support/BookGenerator.h"

namespace {

constexpr int kRecords = 100'000;

// One book for every benchmark of the run, generated at the first use.
struct GeneratedBook {
    GeneratedBook() { bench::GenerateBook(records, kRecords); }
    CPersonArray records;
};

const CPersonArray& Book() {
    static const GeneratedBook* const pBook = new GeneratedBook;
    return pBook->records;
}

std::string VCards(VCardVersion version) {
    VCardWriter writer(version);
    std::string out;
    for (int i = 0; i < Book().GetSize(); ++i) {
        writer.Append(*static_cast<const CPersonRecord*>(Book()[i]), out);
    }
    return out;
}

// Every value quoted, so that whatever the generated texts hold reads back as one value.
std::string Csv(bool bUtf8) {
    std::string out;
    for (int i = 0; i < Book().GetSize(); ++i) {
        const auto fields = static_cast<const CPersonRecord*>(Book()[i])->GetFieldBytes();
        for (size_t f = 0; f < fields.size(); ++f) {
            out += f == 0 ? "\"" : ",\"";
            for (char ch : fields[f]) {
                out += ch == '"' ? "\"\"" : std::string(1, ch);
            }
            out += '"';
        }
        out += "\r\n";
    }
    return bUtf8 ? CodePage::ToUtf8(CString(std::string_view(out))) : out;
}

void Write(benchmark::State& state, VCardVersion version) {
    const CPersonArray& book = Book();
    VCardWriter writer(version);
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (int i = 0; i < book.GetSize(); ++i) {
            writer.Append(*static_cast<const CPersonRecord*>(book[i]), out);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}

void Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const PeopleImport::Result result = PeopleImport::Read(text);
        if (result.people.size() != kRecords || !result.changes.empty()) {
            state.SkipWithError("the import did not give the book back");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void WriteVCard4(benchmark::State& state) {
    Write(state, VCardVersion::V4_0);
}
void WriteVCard3(benchmark::State& state) {
    Write(state, VCardVersion::V3_0);
}
void ReadVCard4(benchmark::State& state) {
    static const std::string text = VCards(VCardVersion::V4_0);
    Read(state, text);
}
void ReadCsvCp932(benchmark::State& state) {
    static const std::string text = Csv(false);
    Read(state, text);
}
void ReadCsvUtf8(benchmark::State& state) {
    static const std::string text = Csv(true);
    Read(state, text);
}

BENCHMARK(WriteVCard4)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteVCard3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadVCard4)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCsvCp932)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCsvUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
