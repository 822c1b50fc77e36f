#!/usr/bin/python3
"""Imports a vCard file into GNOME's Evolution data server (the built-in address book of the
session it runs in) and prints each contact the server then holds, one line of tab-separated
values: full name, family and given name, the voice and the mobile number, and the home
address's street, extended address and postal code. Tabs, line breaks and backslashes in
values are written as \\t, \\n and \\\\. Lines are sorted."""
import sys

import gi

gi.require_version("EDataServer", "1.2")
gi.require_version("EBook", "1.2")
gi.require_version("EBookContacts", "1.2")
from gi.repository import EBook, EBookContacts, EDataServer  # noqa: E402


def clean(text):
    text = text or ""
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r\n", "\\n").replace("\n", "\\n")


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as file:
        text = file.read()
    cards = [card + "END:VCARD\r\n" for card in text.split("END:VCARD\r\n") if card.strip()]
    registry = EDataServer.SourceRegistry.new_sync(None)
    # The local book never reports itself connected to a network: wait a second for it, not
    # the usual half minute.
    client = EBook.BookClient.connect_sync(registry.ref_builtin_address_book(), 1, None)
    client.add_contacts_sync([EBookContacts.Contact.new_from_vcard(c) for c in cards], 0, None)
    query = EBookContacts.BookQuery.any_field_contains("").to_string()
    _, contacts = client.get_contacts_sync(query, None)
    lines = []
    for contact in contacts:
        name = contact.get_property("name")
        address = contact.get_property("address-home")
        values = [
            contact.get_property("full-name"),
            name.family if name else "",
            name.given if name else "",
            contact.get_property("other-phone"),
            contact.get_property("mobile-phone"),
            address.street if address else "",
            address.ext if address else "",
            address.code if address else "",
        ]
        lines.append("\t".join(clean(v) for v in values))
    print("\n".join(sorted(lines)))


main()
