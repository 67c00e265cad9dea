"""Pictures as rows of RGB pixels: read from the PNG files a browser's screenshots are, from the
BMP files of the program's assets and from the PPM files an X server's screen is written as, cut,
compared and searched."""

import re
import struct
import zlib


class Picture:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        # Three bytes a pixel, row after row from the top.
        self.pixels = bytes(pixels)

    def pixel(self, x, y):
        start = (y * self.width + x) * 3
        return tuple(self.pixels[start:start + 3])

    def row(self, y, left=0, width=None):
        width = self.width - left if width is None else width
        start = (y * self.width + left) * 3
        return self.pixels[start:start + width * 3]

    def rows(self):
        """The rows from the top, each as RGB bytes."""
        return [self.row(y) for y in range(self.height)]

    def cut(self, left, top, width, height):
        if left < 0 or top < 0 or left + width > self.width or top + height > self.height:
            raise ValueError(f"{width}x{height}+{left}+{top} is not inside "
                             f"{self.width}x{self.height}")
        return Picture(width, height, b"".join(self.row(top + y, left, width)
                                               for y in range(height)))

    def scaled(self, factor):
        """Each pixel as a factor x factor block, as a sharp picture shows at that scale."""
        rows = []
        for y in range(self.height):
            row = b"".join(self.row(y)[x * 3:x * 3 + 3] * factor for x in range(self.width))
            rows.extend([row] * factor)
        return Picture(self.width * factor, self.height * factor, b"".join(rows))

    def __eq__(self, other):
        return (self.width, self.height, self.pixels) == (other.width, other.height, other.pixels)

    def bounding_box(self, background):
        """(left, top, width, height) of the pixels that are not the background colour."""
        fill = bytes(background) * self.width
        rows = [y for y in range(self.height) if self.row(y) != fill]
        if not rows:
            return None
        lefts, rights = [], []
        for y in rows:
            row = self.row(y)
            columns = [x for x in range(self.width) if row[x * 3:x * 3 + 3] != bytes(background)]
            lefts.append(columns[0])
            rights.append(columns[-1])
        return min(lefts), rows[0], max(rights) - min(lefts) + 1, rows[-1] - rows[0] + 1


def ink(picture):
    """The text in the picture as ink: grey levels stretched from the darkest to the lightest,
    halved and trimmed, so that one text compares equal on any background."""
    greys = [(299 * picture.pixels[i] + 587 * picture.pixels[i + 1] + 114 * picture.pixels[i + 2])
             // 1000 for i in range(0, len(picture.pixels), 3)]
    low, high = min(greys), max(greys)
    if low == high:
        return ()
    dark = [grey < (low + high) / 2 for grey in greys]
    rows = [y for y in range(picture.height)
            if any(dark[y * picture.width:(y + 1) * picture.width])]
    columns = [x for x in range(picture.width) if any(dark[x::picture.width])]
    return tuple(tuple(dark[y * picture.width + columns[0]:y * picture.width + columns[-1] + 1])
                 for y in range(rows[0], rows[-1] + 1))


def same_ink(one, other):
    """Whether two inks are one text: the same size, and apart in no more than a few pixels, as a
    text drawn in a label and in a text box starts at another fraction of a pixel."""
    if len(one) != len(other) or any(len(a) != len(b) for a, b in zip(one, other)):
        return False
    inked = sum(map(sum, one))
    apart = sum(a != b for row, other_row in zip(one, other) for a, b in zip(row, other_row))
    return apart <= max(2, inked // 50)


def contrast(one, other):
    """The contrast ratio of two RGB colours, as WCAG reckons it."""
    def luminance(rgb):
        def linear(c):
            c /= 255
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b = (linear(c) for c in rgb)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b

    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(data):
    """An 8-bit RGB or RGBA PNG without interlacing, as a browser writes its screenshots."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"a PNG of depth {depth}, colour type {colour} is not read here")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(b"".join(chunks))
    previous = bytearray(stride)
    out = bytearray()
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                corner = previous[i - channels] if i >= channels else 0
                line[i] = (line[i] + _paeth(left, previous[i], corner)) & 0xFF
        elif kind != 0:
            raise ValueError(f"PNG filter {kind}")
        previous = line
        if channels == 4:
            del line[3::4]
        out += line
    return Picture(width, height, out)


def read_ppm(data):
    """A binary PPM of 8 bits a channel, as ImageMagick's import writes a screen."""
    # P6, width, height and the largest value, each followed by one white-space byte.
    header = re.match(rb"P6\s(\d+)\s(\d+)\s255\s", data)
    if header is None:
        raise ValueError("not a PPM file of 8 bits a channel")
    width, height = int(header[1]), int(header[2])
    return Picture(width, height, data[header.end():header.end() + width * height * 3])


def read_bmp(path):
    """An uncompressed BMP of 1, 4, 8 or 24 bits a pixel, as the program's die faces are."""
    with open(path, "rb") as file:
        data = file.read()
    offset, = struct.unpack_from("<I", data, 10)
    header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if compression != 0:
        raise ValueError(f"{path}: a compressed BMP")
    palette = []
    if bits <= 8:
        start = 14 + header_size
        count = (offset - start) // 4
        palette = [bytes((data[start + 4 * i + 2], data[start + 4 * i + 1], data[start + 4 * i]))
                   for i in range(count)]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        line = data[offset + y * stride:offset + (y + 1) * stride]
        if bits == 24:
            row = b"".join(bytes((line[3 * x + 2], line[3 * x + 1], line[3 * x]))
                           for x in range(width))
        else:
            per_byte = 8 // bits
            mask = (1 << bits) - 1
            row = b"".join(palette[(line[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & mask]
                           for x in range(width))
        rows.append(row)
    if height > 0:
        rows.reverse()
    return Picture(width, abs(height), b"".join(rows))


def write_png(picture, path):
    """The picture as an RGB PNG file, for a look at what a check saw."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + picture.row(y) for y in range(picture.height))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                   chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
