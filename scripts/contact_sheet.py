#!/usr/bin/env python3
"""Puts screenshots into one contact sheet, row by row, with nothing but the
standard library: contact_sheet.py OUTPUT.png COLUMNS PICTURE.png...

Every picture is scaled (nearest pixel) to the same height and keeps its
shape; a column is as wide as its widest picture."""

import struct
import sys
import zlib

CELL_HEIGHT = 400
GAP = 16
BACKGROUND = (40, 44, 52, 255)


def read_png(path):
    """The picture as (width, height, rows of RGBA bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {6: 4, 2: 3}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB(A), not interlaced")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, row, previous, channels)
        rows.append(row)
        previous = row
    if channels == 3:
        rows = [bytearray(b"".join(bytes(r[i:i + 3]) + b"\xff" for i in range(0, len(r), 3)))
                for r in rows]
    return width, height, rows


def unfilter(kind, row, up, bpp):
    n = len(row)
    if kind == 0:
        return
    if kind == 1:
        for i in range(bpp, n):
            row[i] = (row[i] + row[i - bpp]) & 255
    elif kind == 2:
        for i in range(n):
            row[i] = (row[i] + up[i]) & 255
    elif kind == 3:
        for i in range(n):
            left = row[i - bpp] if i >= bpp else 0
            row[i] = (row[i] + ((left + up[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(n):
            a = row[i - bpp] if i >= bpp else 0
            b = up[i]
            c = up[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            row[i] = (row[i] + pred) & 255
    else:
        raise ValueError(f"unknown PNG filter {kind}")


def scaled(picture, height):
    width0, height0, rows = picture
    width = max(1, round(width0 * height / height0))
    columns = [min(width0 - 1, x * width0 // width) * 4 for x in range(width)]
    out = []
    for y in range(height):
        row = rows[min(height0 - 1, y * height0 // height)]
        out.append(b"".join(bytes(row[c:c + 4]) for c in columns))
    return width, height, out


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: contact_sheet.py OUTPUT.png COLUMNS PICTURE.png...")
    output, columns, paths = argv[1], int(argv[2]), argv[3:]
    cells = [scaled(read_png(p), CELL_HEIGHT) for p in paths]
    widths = [max(cells[i][0] for i in range(c, len(cells), columns)) for c in range(columns)]
    row_count = (len(cells) + columns - 1) // columns
    sheet_w = sum(widths) + GAP * (columns + 1)
    sheet_h = row_count * CELL_HEIGHT + GAP * (row_count + 1)
    fill = bytes(BACKGROUND)
    sheet = [bytearray(fill * sheet_w) for _ in range(sheet_h)]
    for index, (w, h, rows) in enumerate(cells):
        column, row = index % columns, index // columns
        x0 = GAP + sum(widths[:column]) + GAP * column + (widths[column] - w) // 2
        y0 = GAP + row * (CELL_HEIGHT + GAP)
        for y in range(h):
            sheet[y0 + y][x0 * 4:(x0 + w) * 4] = rows[y]
    write_png(output, sheet_w, sheet_h, sheet)


if __name__ == "__main__":
    main(sys.argv)
