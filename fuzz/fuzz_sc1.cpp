// Feeds arbitrary bytes to the address book reader. Whatever it accepts must survive a save
// and a second load unchanged; whatever it rejects must be rejected with the framework's own
// exceptions, without a crash, a leak or an allocation the input cannot back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/CZokelDoc.h"
#include "framework/base/CArchive.h"
#include "framework/base/CException.h"
#include "framework/base/CMemFile.h"

namespace {

bool Load(CZokelDoc& doc, std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    try {
        doc.Serialize(ar);
        ar.Close();
        return true;
    } catch (const CException&) {
        ar.Abort();
        doc.m_records.DeleteAll();
        return false;
    }
}

std::vector<BYTE> Save(CZokelDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CZokelDoc doc;
    if (!Load(doc, std::vector<BYTE>(data, data + size))) {
        return 0;
    }
    std::vector<BYTE> saved = Save(doc);
    CZokelDoc again;
    if (!Load(again, saved) || Save(again) != saved) {
        std::abort();  // what the reader accepted did not survive a save and a reload
    }
    doc.m_records.DeleteAll();
    again.m_records.DeleteAll();
    return 0;
}
