#pragma once
// Whether a print server (CUPS) answers. GTK's print system waits for the server without end
// when there is none, so the toolkit asks first: no server means no printer.
namespace WxPrintServer {

bool IsReachable();

}  // namespace WxPrintServer
