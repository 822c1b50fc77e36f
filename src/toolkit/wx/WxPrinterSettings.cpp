/*
 * Settings are layered over a full wxPrintData: the copy kept from the last crossing comes first,
 * then the printer name, then the paper, orientation and copies that dmFields marks as set. The
 * way back writes those same values out and stores a new copy of the whole, so that the next
 * crossing starts from it. Only the print dialog's variant also sets the output port.
 */
#include "toolkit/wx/WxPrinterSettings.h"

#include <memory>
#include <optional>

#include "toolkit/wx/WxGtkFileChoice.h"
#include "toolkit/wx/WxText.h"

namespace WxPrinterSettings {

namespace {

struct PaperPair {
    short nDevMode;
    wxPaperSize wxPaper;
};

constexpr PaperPair kPapers[] = {
    {DMPAPER_LETTER, wxPAPER_LETTER},
    {DMPAPER_A3, wxPAPER_A3},
    {DMPAPER_A4, wxPAPER_A4},
    {DMPAPER_A5, wxPAPER_A5},
    {DMPAPER_JAPANESE_POSTCARD, wxPAPER_JAPANESE_POSTCARD},
};

// 0 for a paper the framework has no name for: the print data keeps it.
short ToDevModePaper(wxPaperSize paper) {
    for (const PaperPair& pair : kPapers) {
        if (pair.wxPaper == paper) {
            return pair.nDevMode;
        }
    }
    return 0;
}

wxPaperSize ToWxPaper(short nPaper, wxPaperSize current) {
    for (const PaperPair& pair : kPapers) {
        if (pair.nDevMode == nPaper) {
            return pair.wxPaper;
        }
    }
    // A paper missing from the table, such as the 0 that ToDevModePaper gives, leaves the paper of
    // the kept print data in place.
    return current;
}

}  // namespace

wxPrintData ToPrintData(const DEVMODE* pMode, const DEVNAMES* pNames) {
    wxPrintData data;
    if (pMode != nullptr && pMode->pToolkitData != nullptr) {
        // The cast relies on pToolkitData holding nothing but a wxPrintData, as FromPrintData
        // stores it. This copy has to come first, since it would overwrite every value set below.
        data = *static_cast<const wxPrintData*>(pMode->pToolkitData.get());
    }
    if (pNames != nullptr) {
        data.SetPrinterName(WxText::FromText(pNames->strDevice));
    }
    if (pMode != nullptr) {
        if (pMode->dmFields & DM_PAPERSIZE) {
            data.SetPaperId(ToWxPaper(pMode->dmPaperSize, data.GetPaperId()));
        }
        if (pMode->dmFields & DM_ORIENTATION) {
            data.SetOrientation(pMode->dmOrientation == DMORIENT_LANDSCAPE ? wxLANDSCAPE
                                                                           : wxPORTRAIT);
        }
        if ((pMode->dmFields & DM_COPIES) && pMode->dmCopies > 0) {
            data.SetNoCopies(pMode->dmCopies);
        }
    }
    return data;
}

void FromPrintData(const wxPrintData& data, DEVMODE& mode, DEVNAMES& names) {
    mode.dmPaperSize = ToDevModePaper(data.GetPaperId());
    mode.dmOrientation =
        data.GetOrientation() == wxLANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmCopies = static_cast<short>(data.GetNoCopies());
    // A new object instead of a change to the old one, which another DEVMODE may still share.
    mode.pToolkitData = std::make_shared<wxPrintData>(data);
    names.strDriver = "";
    names.strDevice = WxText::ToText(data.GetPrinterName());
}

void FromPrintDialog(const wxPrintData& data, DEVMODE& mode, DEVNAMES& names) {
    FromPrintData(data, mode, names);
    const std::optional<CString> path = WxGtkFileChoice::OutputPath(data);
    // A chosen path of /tmp/a.pdf gives the port "FILE:/tmp/a.pdf".
    names.strOutput = path ? CString("FILE:") + *path : CString("");
}

}  // namespace WxPrinterSettings
