#include "listtools/CVCardExportFile.h"

#include "data/CPersonArray.h"

CVCardExportFile::CVCardExportFile(const CString& strPath, VCardVersion version)
    : m_target(strPath), m_writer(version) {}

void CVCardExportFile::WriteRecord(const CPersonRecord& record) {
    m_card.clear();
    m_writer.Append(record, m_card);
    m_target.Write([&] { m_target.File().Write(m_card.data(), static_cast<UINT>(m_card.size())); });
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
