#pragma once
// The text store of a one-line GTK entry without GTK's own limit. GTK's standard store keeps
// at most 65,534 bytes of UTF-8 (21,844 kanji) and silently drops the rest, while our fields
// have no length limit: every text a book holds must be shown whole and be editable whole.
#include <gtk/gtk.h>

namespace WxEntryBuffer {

// A new, empty store; the caller owns the reference (gtk_entry_set_buffer takes its own).
GtkEntryBuffer* NewUnlimited();

}  // namespace WxEntryBuffer
