#!/usr/bin/env python3
"""Writes the picture seeds of the fuzz targets into tests/fuzz/seeds/picture:
small files of each kind the picture readers take, in the variants that take
their own paths (interlaced and 16-bit PNG, data after the rows or after the
end, top-down and run-length BMP, GIF, TIFF, progressive JPEG). Run from the
repository; needs a C compiler and libjpeg for the JPEG files."""
import os
import struct
import subprocess
import tempfile
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "seeds", "picture")


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


# --- PNG -------------------------------------------------------------------
def chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)


def adam7_rows(width, height, row_bytes_of, row_of):
    """The filtered rows of the seven passes, each row a function of its y."""
    out = b""
    for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
        columns = (width - x0 + dx - 1) // dx if width > x0 else 0
        if columns == 0:
            continue
        for y in range(y0, height, dy):
            out += b"\0" + row_of(y)[: row_bytes_of(columns)]
    return out


def png(width, height, depth, colour, interlaced=False, extra=b"", after_iend=b"", extra_idat=b"",
        palette=None, trns=None, row=None):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    row_bytes_of = lambda columns: (columns * channels * depth + 7) // 8
    if row is None:
        row = lambda y: bytes((y * 7 + i * 3) & 0xFF for i in range(row_bytes_of(width)))
    if interlaced:
        raw = adam7_rows(width, height, row_bytes_of, row)
    else:
        raw = b"".join(b"\0" + row(y)[: row_bytes_of(width)] for y in range(height))
    body = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlaced else 0))
    if palette:
        body += chunk(b"PLTE", palette)
    if trns is not None:
        body += chunk(b"tRNS", trns)
    body += extra
    body += chunk(b"IDAT", zlib.compress(raw + extra_idat, 9))
    return b"\x89PNG\r\n\x1a\n" + body + chunk(b"IEND", b"") + after_iend


def pngs():
    write("interlaced-rgb.png", png(400, 320, 8, 2, interlaced=True))
    write("interlaced-rgba16.png", png(200, 160, 16, 6, interlaced=True))
    write("interlaced-tiny.png", png(5, 3, 8, 0, interlaced=True))
    write("gray16.png", png(200, 160, 16, 0))
    write("gray-alpha.png", png(120, 90, 8, 4))
    write("palette-trns.png", png(200, 160, 4, 3, palette=bytes(range(48)), trns=b"\x00\x80\xff"))
    write("gray1-trns.png", png(64, 48, 1, 0, trns=b"\x00\x01"))
    write("after-iend.png", png(64, 48, 8, 2) + chunk(b"IDAT", zlib.compress(bytes(4096))) + b"trailing bytes")
    # More compressed data after the rows, then a second picture-data chunk.
    write("extra-idat.png", png(200, 160, 8, 2, extra_idat=bytes(20000))[:-12]
          + chunk(b"IDAT", zlib.compress(bytes(5000))) + chunk(b"IEND", b""))
    write("text-chunk.png", png(64, 48, 8, 6, extra=chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"x" * 1000))))


# --- BMP -------------------------------------------------------------------
def bmp(width, height, bits, pixels, compression=0, palette=b"", top_down=False, masks=b""):
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, compression,
                       len(pixels), 2835, 2835, len(palette) // 4, 0)
    offset = 14 + len(info) + len(masks) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + masks + palette + pixels


def rle8(width, height):
    out = b""
    for y in range(height):
        x = 0
        while x < width:
            run = min(255, width - x)
            out += bytes((run, (x // 40 + y // 16) & 15))
            x += run
        out += b"\0\0"
    return out + b"\0\1"


def rle4(width, height):
    out = b""
    for y in range(height):
        x = 0
        while x < width:
            run = min(254, width - x)
            out += bytes((run, ((y // 8) & 15) << 4 | (x // 30) & 15))
            x += run
        out += b"\0\0"
    # An absolute run and a delta on the last rows.
    return out[:-2] + b"\0\4\x12\x34\0\0" + b"\0\2\3\1" + b"\0\1"


def bmps():
    palette = b"".join(bytes((i * 16, 255 - i * 16, i * 5, 0)) for i in range(16))
    row24 = lambda w, y: b"".join(bytes((x & 255, y & 255, (x + y) & 255)) for x in range(w)) + bytes((-w * 3) % 4)
    write("top-down-24.bmp", bmp(64, 48, 24, b"".join(row24(64, y) for y in range(48)), top_down=True))
    write("top-down-8.bmp", bmp(120, 96, 8, b"".join(bytes((x + y) % 16 for x in range(120)) for y in range(96)),
                                palette=palette, top_down=True))
    write("rle8.bmp", bmp(400, 320, 8, rle8(400, 320), compression=1, palette=palette))
    write("rle4.bmp", bmp(200, 160, 4, rle4(200, 160), compression=2, palette=palette))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("bitfields-16.bmp", bmp(32, 24, 16, b"".join(struct.pack("<H", x * 997 + y) for y in range(24) for x in range(32)),
                                  compression=3, masks=masks))


# --- GIF -------------------------------------------------------------------
def lzw(indices, minimum):
    clear, end = 1 << minimum, (1 << minimum) + 1
    table = {bytes((i,)): i for i in range(clear)}
    size, next_code = minimum + 1, end + 1
    bits, count, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, count
        bits |= code << count
        count += size
        while count >= 8:
            out.append(bits & 255)
            bits >>= 8
            count -= 8

    emit(clear)
    current = b""
    for index in indices:
        candidate = current + bytes((index,))
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes((i,)): i for i in range(clear)}
            size, next_code = minimum + 1, end + 1
        current = bytes((index,))
    emit(table[current])
    emit(end)
    if count:
        out.append(bits & 255)
    return bytes(out)


def gif(width, height, frames, interlaced=False, screen=None):
    screen = screen or (width, height)
    colours = bytes(v for i in range(16) for v in (i * 16, 200 - i * 8, i * 3))
    out = b"GIF89a" + struct.pack("<HHBBB", screen[0], screen[1], 0xF3, 0, 0) + colours
    for n in range(frames):
        out += b"\x21\xF9\x04" + struct.pack("<BHB", 0x04, 10, 0) + b"\0"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0x40 if interlaced else 0)
        data = lzw([((x // 10) + (y // 10) + n) % 16 for y in range(height) for x in range(width)], 4)
        out += b"\x04" + b"".join(bytes((len(data[i:i + 255]),)) + data[i:i + 255] for i in range(0, len(data), 255)) + b"\0"
    return out + b"\x3B"


def gifs():
    write("stripes.gif", gif(200, 160, 1))
    write("interlaced-frames.gif", gif(120, 100, 2, interlaced=True))
    write("small-frame.gif", gif(40, 30, 1, screen=(300, 200)))


# --- TIFF ------------------------------------------------------------------
def packbits(row):
    out, i = b"", 0
    while i < len(row):
        run = 1
        while i + run < len(row) and run < 128 and row[i + run] == row[i]:
            run += 1
        out += bytes(((257 - run) & 255, row[i])) if run > 1 else bytes((0, row[i]))
        i += run
    return out


def tiff(width, height, samples, compression, rows_per_strip, big_endian=False):
    e = ">" if big_endian else "<"
    rows = [bytes(((y * 3 + x // 50 * 40) & 255) for x in range(width) for s in range(samples)) for y in range(height)]
    strips = []
    for start in range(0, height, rows_per_strip):
        data = b"".join(rows[start:start + rows_per_strip])
        strips.append(packbits(data) if compression == 32773 else data)
    data = b"".join(strips)
    offsets, at = [], 8
    for strip in strips:
        offsets.append(at)
        at += len(strip)
    bits_at = at
    extra = struct.pack(e + "H" * samples, *([8] * samples)) if samples > 1 else b""
    offsets_at = bits_at + len(extra)
    counts_at = offsets_at + 4 * len(strips)
    ifd_at = counts_at + 4 * len(strips)
    entries = [
        (256, 3, 1, width), (257, 3, 1, height),
        (258, 3, samples, bits_at if samples > 1 else 8), (259, 3, 1, compression),
        (262, 3, 1, 2 if samples >= 3 else 1), (273, 4, len(strips), offsets_at if len(strips) > 1 else offsets[0]),
        (277, 3, 1, samples), (278, 3, 1, rows_per_strip),
        (279, 4, len(strips), counts_at if len(strips) > 1 else len(strips[0])),
    ]
    ifd = struct.pack(e + "H", len(entries))
    for tag, kind, count, value in entries:
        packed = struct.pack(e + "H", value) + b"\0\0" if kind == 3 and count == 1 else struct.pack(e + "I", value)
        ifd += struct.pack(e + "HHI", tag, kind, count) + packed
    ifd += struct.pack(e + "I", 0)
    head = (b"MM\0*" if big_endian else b"II*\0") + struct.pack(e + "I", ifd_at)
    tables = b"".join(struct.pack(e + "I", o) for o in offsets) + b"".join(struct.pack(e + "I", len(s)) for s in strips)
    return head + data + extra + (tables if len(strips) > 1 else b"\0" * 8 * len(strips)) + ifd


def tiffs():
    write("packbits-rgb.tif", tiff(200, 160, 3, 32773, 16))
    write("gray-be.tif", tiff(64, 48, 1, 1, 48, big_endian=True))


# --- PSD -------------------------------------------------------------------
def psd(width, height, channels, compression):
    head = b"8BPS" + struct.pack(">H6xHIIHH", 1, channels, height, width, 8, 3)
    planes = [bytes(((x // 8 + y // 8) * (c + 1) * 20) & 255 for x in range(width)) for c in range(channels) for y in range(height)]
    if compression == 1:  # PackBits rows, their byte counts first
        packed = [packbits(row) for row in planes]
        data = b"".join(struct.pack(">H", len(row)) for row in packed) + b"".join(packed)
    else:
        data = b"".join(planes)
    return head + struct.pack(">I", 0) + struct.pack(">I", 0) + struct.pack(">I", 0) + struct.pack(">H", compression) + data


def psds():
    write("raw-rgb.psd", psd(64, 48, 3, 0))
    write("packbits-rgba.psd", psd(120, 96, 4, 1))


# --- JPEG ------------------------------------------------------------------
def jpegs():
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "progressive_jpeg.c")
    with tempfile.TemporaryDirectory() as folder:
        tool = os.path.join(folder, "progressive_jpeg")
        subprocess.run(["cc", "-O1", "-o", tool, source, "-ljpeg"], check=True)
        for name, args in (("progressive-420.jpg", "200 160 3 0 1"), ("progressive-444-restart.jpg", "168 136 3 2 0"),
                           ("progressive-gray.jpg", "176 144 1 0 0"), ("progressive-cmyk.jpg", "160 128 4 0 1"),
                           ("progressive-large.jpg", "800 640 3 0 1")):
            write(name, subprocess.run([tool] + args.split(), check=True, capture_output=True).stdout)


if __name__ == "__main__":
    pngs()
    bmps()
    gifs()
    tiffs()
    psds()
    jpegs()
