#include "listtools/CVCardExportFile.h"

#include "data/CPersonArray.h"

CVCardExportFile::CVCardExportFile(const CString& strPath, VCardVersion version)
    : m_target(strPath), m_writer(version) {}

namespace {

// Cards go to the file in blocks this big: more than the file's own buffer, which they then
// pass by, and small enough to stay in the processor's cache.
constexpr size_t kBlockBytes = 256 * 1024;

}  // namespace

void CVCardExportFile::WriteRecord(const CPersonRecord& record) {
    m_writer.AddCard(record);
    if (m_writer.Cards().size() >= kBlockBytes) {
        SendCards();
    }
}

void CVCardExportFile::Commit() {
    SendCards();
    m_target.Commit();
}

void CVCardExportFile::SendCards() {
    const std::string_view cards = m_writer.Cards();
    if (cards.empty()) {
        return;  // nothing since the last block, or no record at all
    }
    m_target.Write([&] { m_target.File().Write(cards.data(), static_cast<UINT>(cards.size())); });
    m_writer.ClearCards();
}

int CVCardExportFile::Export(const CPersonArray& records, const CString& strPath,
                             VCardVersion version) {
    CVCardExportFile file(strPath, version);
    for (int i = 0; i < records.GetSize(); ++i) {
        file.WriteRecord(*records.GetRecord(i));
    }
    file.Commit();
    return records.GetSize();
}
