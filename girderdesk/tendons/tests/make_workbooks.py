#!/usr/bin/env python3
"""Writes the .xls workbooks the tendon tests read (python3-xlwt).

usage: make_workbooks.py OUTPUT_FOLDER

cells.xls          worksheets "数据", "数据 ", "Data" and "空": numbers, texts,
                   a short row, an empty row and blank cells below and right
                   of the values.
tendons.xls        the six tendon worksheets, five heading rows and ten
                   tendon rows each (see tendon_rows).
TENDONS_UPPER.XLS  the same under an upper-case extension.
no_top.xls         the six without "悬浇顶板束".
short_row.xls      "中跨底板束" two columns short.
headings_only.xls  "中跨顶板束" with its five heading rows only.
four_rows.xls      "悬浇腹板束" with four rows only.
text_in_number.xls "边跨底板束" row 8 column E holding "1.5m".
blank_rows.xls     tendons.xls with two wholly blank rows (one of them a
                   blank text) between the tendon rows of "悬浇顶板束"
                   and a blank text at A65536.
stray_cell.xls     tendons.xls with a stray "x" at A65536 of "悬浇顶板束".
code_huge.xls, code_negative.xls, segment_negative.xls, segment_huge.xls,
param_huge.xls, type_huge.xls, blank_g.xls, blank_code.xls
                   tendons.xls with one cell of "悬浇腹板束" row 7 set to
                   a value outside what the tendon tables accept (see
                   ONE_CELL) or left blank.

Crafted for the reader's limits (the workbook library cannot be trusted
with them):
odd_record.xls     tendons.xls whose second worksheet's OBJPROTECT record
                   claims 127 bytes instead of 2: the library then reads the
                   following records out of step and crashes while opening.
declared_rows.xls  tendons.xls whose first worksheet declares 419,455,565
                   rows in its DIMENSIONS record.
far_cell.xls       tendons.xls with one more value at IV65536 of
                   "悬浇顶板束".
"""
import os
import sys

import xlwt

# Worksheet, number of columns (A = 1), elevation codes and plan codes the
# rows cycle through, and the plan code column (A = 0).
FAMILIES = [
    ("悬浇顶板束", 14, [2, 4, 1, 3], [1, 2], 8),
    ("悬浇腹板束", 9, [3, 5], [1], 7),
    ("边跨顶板束", 19, [6], [1, 2, 3], 9),
    ("边跨底板束", 20, [7], [2, 4, 5], 10),
    ("中跨顶板束", 8, [3], [1], 6),
    ("中跨底板束", 12, [4], [1, 2], 6),
]


def cell_value(row, column):
    """Tendon row (0 ..) and column (A = 0): row + 1 plus column / 100."""
    return row + 1 + column / 100.0


def tendon_rows(family, count=10):
    _, columns, vert_codes, plan_codes, plan_column = family
    rows = []
    for i in range(count):
        code = "y" if i == count - 1 else ("5a" if i == 4 else str(i + 1))
        row = [code, i % 3 + 1, vert_codes[i % len(vert_codes)]]
        for c in range(3, columns):
            if c == plan_column:
                row.append(plan_codes[i % len(plan_codes)])
            else:
                row.append(cell_value(i, c))
        rows.append(row)
    return rows


def headings(columns):
    names = [chr(ord("A") + c) for c in range(columns)]
    return [names, ["说明"] + [""] * (columns - 1), ["编号", "梁段", "竖弯"] + ["参数"] * (columns - 3),
            ["", "", "类型"] + [""] * (columns - 3), ["", "", ""] + ["m"] * (columns - 3)]


def write_rows(sheet, rows):
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value != "":
                sheet.write(r, c, value)


def tendon_book(path, skip=None, change=None, far=None):
    """far: worksheet -> the text written at A65536."""
    book = xlwt.Workbook(encoding="utf-8")
    for family in FAMILIES:
        name = family[0]
        if name == skip:
            continue
        rows = headings(family[1]) + tendon_rows(family)
        if change and name in change:
            rows = change[name](rows)
        sheet = book.add_sheet(name)
        write_rows(sheet, rows)
        if far and name in far:
            sheet.write(65535, 0, far[name])
    book.save(path)


def cells_book(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("数据")
    write_rows(sheet, [
        ["名称", "值", "说明"],
        [1, 2.5, "a\",;.?\"b"],
        ["only"],
        [0.1, -3.25, 1e20],
        [1.0 / 3.0, 1e-7, "含,;.?分隔"],
        [],
        ["y", 12345678901.0, -0.0],
    ])
    # Blank but formatted cells below and right of the last value.
    sheet.write(8, 0, "")
    sheet.write(9, 2, "")
    sheet.write(1, 10, "")
    write_rows(book.add_sheet("数据 "), [["trailing space"]])
    write_rows(book.add_sheet("Data"), [["latin"]])
    book.add_sheet("空")
    book.save(path)


def patch_record(data, pattern, occurrence, offset, value):
    """The occurrence-th (from 0) record starting with pattern, its bytes
    from offset on replaced by value."""
    at = -1
    for _ in range(occurrence + 1):
        at = data.index(pattern, at + 1)
    data[at + offset:at + offset + len(value)] = value


def crafted_books(out):
    with open(os.path.join(out, "tendons.xls"), "rb") as f:
        tendons = f.read()
    # OBJPROTECT (0x0063, 2 bytes): globals, first worksheet, second worksheet.
    odd = bytearray(tendons)
    patch_record(odd, b"\x63\x00\x02\x00", 2, 2, b"\x7f\x00")
    # DIMENSIONS (0x0200, 14 bytes): first row, last row + 1 (32 bits each).
    declared = bytearray(tendons)
    patch_record(declared, b"\x00\x02\x0e\x00", 0, 8, (419455565).to_bytes(4, "little"))
    for name, data in (("odd_record.xls", odd), ("declared_rows.xls", declared)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)

    book = xlwt.Workbook(encoding="utf-8")
    for family in FAMILIES:
        sheet = book.add_sheet(family[0])
        write_rows(sheet, headings(family[1]) + tendon_rows(family))
        if family[0] == "悬浇顶板束":
            sheet.write(65535, 255, 1)
    book.save(os.path.join(out, "far_cell.xls"))


# File, column (A = 0) of "悬浇腹板束" row 7 (tendon 1) and its new value.
ONE_CELL = [
    ("code_huge.xls", 0, 1e9),
    ("code_negative.xls", 0, -7),
    ("segment_negative.xls", 1, -5),
    ("segment_huge.xls", 1, 999999),
    ("param_huge.xls", 4, 1e300),
    ("type_huge.xls", 7, 99),
    ("blank_g.xls", 6, ""),
    ("blank_code.xls", 0, ""),
    ("long_text.xls", 4, "1" + "x" * 16000),
]


def one_cell_books(out):
    for name, column, value in ONE_CELL:
        def change(rows, column=column, value=value):
            rows[6][column] = value
            return rows

        tendon_book(os.path.join(out, name), change={"悬浇腹板束": change})


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    cells_book(os.path.join(out, "cells.xls"))
    tendon_book(os.path.join(out, "tendons.xls"))
    tendon_book(os.path.join(out, "TENDONS_UPPER.XLS"))
    tendon_book(os.path.join(out, "no_top.xls"), skip="悬浇顶板束")
    tendon_book(os.path.join(out, "short_row.xls"),
                change={"中跨底板束": lambda rows: [r[:10] for r in rows]})
    tendon_book(os.path.join(out, "headings_only.xls"), change={"中跨顶板束": lambda rows: rows[:5]})
    tendon_book(os.path.join(out, "four_rows.xls"), change={"悬浇腹板束": lambda rows: rows[:4]})

    def text_in_number(rows):
        rows[7][4] = "1.5m"
        return rows

    tendon_book(os.path.join(out, "text_in_number.xls"), change={"边跨底板束": text_in_number})
    crafted_books(out)
    one_cell_books(out)

    def blank_rows(rows):
        return rows[:7] + [[], [" "]] + rows[7:]

    tendon_book(os.path.join(out, "blank_rows.xls"), change={"悬浇顶板束": blank_rows},
                far={"悬浇顶板束": " "})
    tendon_book(os.path.join(out, "stray_cell.xls"), far={"悬浇顶板束": "x"})


if __name__ == "__main__":
    main()
