#!/usr/bin/python3
"""Reads a vCard file with vobject, an independent reader, and prints for each card one line
of tab-separated values: FN, N's family and given names, the voice and the cell number, ADR's
street, extended address and postal code, and the address label (LABEL parameter of ADR in
4.0, LABEL property in 3.0). Tabs, line breaks and backslashes in values are written as \\t,
\\n and \\\\."""
import sys

import vobject


def clean(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")


def decode_parameter(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "^" and i + 1 < len(text) and text[i + 1] in "n'^":
            out.append({"n": "\n", "'": '"', "^": "^"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def numbers(card):
    voice, cell = "", ""
    for tel in card.contents.get("tel", []):
        types = [t.lower() for t in tel.params.get("TYPE", [])]
        if "cell" in types:
            cell = tel.value
        elif "voice" in types:
            voice = tel.value
    return voice, cell


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as file:
        text = file.read()
    for card in vobject.readComponents(text):
        version = card.version.value
        family = given = ""
        if "n" in card.contents:
            family, given = card.n.value.family, card.n.value.given
        voice, cell = numbers(card)
        street = extended = code = label = ""
        if "adr" in card.contents:
            adr = card.adr.value
            street, extended, code = adr.street, adr.extended, adr.code
            if version == "4.0":
                label = decode_parameter(card.adr.params.get("LABEL", [""])[0])
        if version == "3.0" and "label" in card.contents:
            label = card.label.value
        values = [card.fn.value, family, given, voice, cell, street, extended, code, label]
        print("\t".join(clean(v) for v in values))


main()
