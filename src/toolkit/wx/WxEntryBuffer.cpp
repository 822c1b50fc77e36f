/*
 * Keeps an entry's text in a growing std::string by overriding GtkEntryBuffer's functions for
 * reading, measuring, inserting and deleting. GTK counts in characters while the string is indexed
 * in UTF-8 bytes, so both edits convert to byte offsets first. The character count is stored
 * beside the text and has to change with each edit, because the length is answered from it alone.
 */
#include "toolkit/wx/WxEntryBuffer.h"

#include <string>

namespace {

struct UnlimitedBuffer {
    // Must stay the first member: the casts between this struct and GtkEntryBuffer rely on both
    // having the same address.
    GtkEntryBuffer parent;
    // A pointer, because GObject allocates the instance without running C++ constructors; made in
    // init, deleted in Finalize.
    std::string* pText;  // UTF-8
    guint nChars;
};

struct UnlimitedBufferClass {
    GtkEntryBufferClass parent;
};

G_DEFINE_TYPE(UnlimitedBuffer, unlimited_buffer, GTK_TYPE_ENTRY_BUFFER)

UnlimitedBuffer* Self(GtkEntryBuffer* pBuffer) {
    return reinterpret_cast<UnlimitedBuffer*>(pBuffer);
}

// The byte offset of the character position in the text; positions past the end give its end.
size_t ByteOffset(const std::string& text, guint nPosition) {
    const gchar* pEnd = g_utf8_offset_to_pointer(text.c_str(), nPosition);
    return static_cast<size_t>(pEnd - text.c_str());
}

const gchar* GetText(GtkEntryBuffer* pBuffer, gsize* pnBytes) {
    const std::string& text = *Self(pBuffer)->pText;
    if (pnBytes != nullptr) {
        *pnBytes = text.size();
    }
    return text.c_str();
}

guint GetLength(GtkEntryBuffer* pBuffer) {
    return Self(pBuffer)->nChars;
}

guint InsertText(GtkEntryBuffer* pBuffer, guint nPosition, const gchar* pszChars, guint nChars) {
    UnlimitedBuffer* pSelf = Self(pBuffer);
    const auto nBytes = static_cast<size_t>(g_utf8_offset_to_pointer(pszChars, nChars) - pszChars);
    pSelf->pText->insert(ByteOffset(*pSelf->pText, nPosition), pszChars, nBytes);
    pSelf->nChars += nChars;
    // Emitted after text and count are both updated, since handlers may read the buffer back.
    gtk_entry_buffer_emit_inserted_text(pBuffer, nPosition, pszChars, nChars);
    return nChars;
}

guint DeleteText(GtkEntryBuffer* pBuffer, guint nPosition, guint nChars) {
    UnlimitedBuffer* pSelf = Self(pBuffer);
    // The position is clamped first so that the unsigned subtraction cannot wrap: with 10
    // characters, deleting 5 from position 8 removes 2.
    nPosition = MIN(nPosition, pSelf->nChars);
    nChars = MIN(nChars, pSelf->nChars - nPosition);
    if (nChars > 0) {
        // In "あb", deleting the character at position 1 erases byte 3, as あ takes three bytes.
        const size_t nStart = ByteOffset(*pSelf->pText, nPosition);
        const size_t nEnd = ByteOffset(*pSelf->pText, nPosition + nChars);
        pSelf->pText->erase(nStart, nEnd - nStart);
        pSelf->nChars -= nChars;
        gtk_entry_buffer_emit_deleted_text(pBuffer, nPosition, nChars);
    }
    return nChars;
}

void Finalize(GObject* pObject) {
    delete Self(GTK_ENTRY_BUFFER(pObject))->pText;
    G_OBJECT_CLASS(unlimited_buffer_parent_class)->finalize(pObject);
}

void unlimited_buffer_init(UnlimitedBuffer* pSelf) {
    pSelf->pText = new std::string;
    pSelf->nChars = 0;
}

void unlimited_buffer_class_init(UnlimitedBufferClass* pClass) {
    G_OBJECT_CLASS(pClass)->finalize = Finalize;
    GtkEntryBufferClass* pBufferClass = GTK_ENTRY_BUFFER_CLASS(pClass);
    pBufferClass->get_text = GetText;
    pBufferClass->get_length = GetLength;
    pBufferClass->insert_text = InsertText;
    pBufferClass->delete_text = DeleteText;
}

}  // namespace

namespace WxEntryBuffer {

GtkEntryBuffer* NewUnlimited() {
    return GTK_ENTRY_BUFFER(g_object_new(unlimited_buffer_get_type(), nullptr));
}

}  // namespace WxEntryBuffer
