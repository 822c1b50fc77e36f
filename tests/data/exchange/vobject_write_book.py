#!/usr/bin/python3
"""Writes a realistic book of COUNT people as a vCard 3.0 file with vobject, an independent
writer, and prints for each person the line an import into the address book must give:
name, telephone, mobile, postal code, address 1, address 2 and the e-mail address it must
report as not imported, tab-separated, line breaks written as \\n."""
import sys

import vobject

FAMILY = ["佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤"]
GIVEN = ["太郎", "花子", "一郎", "美咲", "健太", "さくら", "翔"]


def clean(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r\n", "\\n")


def person(i):
    name = f"{FAMILY[i % 10]} {GIVEN[i % 7]}"
    tel = f"03-{1000 + i % 9000}-{i % 10000:04d}" if i % 4 else ""
    mobile = f"090-{i % 10000:04d}-{(7 * i) % 10000:04d}" if i % 5 else ""
    digits = f"{100 + i % 900:03d}{i % 10000:04d}"
    zip_written = digits if i % 2 else digits[:3] + "-" + digits[3:]
    if i % 3 == 0:
        region, city, street = "東京都", "新宿区", f"西新宿{i % 9 + 1}-{i % 30 + 1}"
    else:
        region, city, street = "", "", f"大阪府大阪市北区梅田{i}, 「梅田」; 1\\2"
    extended = f"ハイツ{i}号室\r\n{i % 5 + 1}階" if i % 2 else ""
    email = f"user{i}@example.jp" if i % 7 == 0 else ""
    return name, tel, mobile, zip_written, digits, region, city, street, extended, email


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "w", encoding="utf-8", newline="") as out:
        for i in range(count):
            name, tel, mobile, zip_written, digits, region, city, street, extended, email = person(i)
            card = vobject.vCard()
            card.add("fn").value = name
            family, given = name.split(" ")
            card.add("n").value = vobject.vcard.Name(family=family, given=given)
            for number, kind in ((tel, "VOICE"), (mobile, "CELL")):
                if number:
                    line = card.add("tel")
                    line.value = number
                    line.type_param = kind
            card.add("adr").value = vobject.vcard.Address(
                street=street, city=city, region=region, code=zip_written, extended=extended)
            if email:
                card.add("email").value = email
            out.write(card.serialize())
            address1 = region + city + street
            values = [name, tel, mobile, digits[:3] + "-" + digits[3:], address1, extended, email]
            print("\t".join(clean(v) for v in values))


main()
