"""A picture in memory, and its PNG form."""

import struct
import zlib

CLEAR = (0, 0, 0, 0)


class Image:
    """`rows` run from the top; a pixel is a tuple of sRGB bytes and a straight alpha."""

    def __init__(self, rows):
        self.rows = rows
        self.width, self.height = len(rows[0]), len(rows)

    @classmethod
    def filled(cls, width, height, pixel=CLEAR):
        return cls([[pixel] * width for _ in range(height)])

    def halved(self):
        """Half as wide and high; averaging four pixels into one is what smooths the edges."""
        def average(a, b, c, d):
            if a == b == c == d:
                return a
            alpha = a[3] + b[3] + c[3] + d[3]
            if alpha == 0:
                return a
            return (*((a[i] * a[3] + b[i] * b[3] + c[i] * c[3] + d[i] * d[3]) // alpha for i in range(3)), alpha // 4)

        return Image([list(map(average, top[::2], top[1::2], low[::2], low[1::2]))
                      for top, low in zip(self.rows[::2], self.rows[1::2])])

    def outlined(self, radius, ink):
        """Draws a round border of sRGB bytes `ink` around everything that is not clear."""
        masks = [sum(1 << x for x, pixel in enumerate(row) if pixel[3]) for row in self.rows]
        widened = [masks]
        for _ in range(radius):
            widened.append([mask | mask << 1 | mask >> 1 for mask in widened[-1]])
        solid, clear = (*ink, 255), (*ink, 0)
        rows = []
        for y, row in enumerate(self.rows):
            border = 0
            for near in range(max(y - radius, 0), min(y + radius + 1, self.height)):
                border |= widened[round((radius * radius - (near - y) ** 2) ** 0.5)][near]
            rows.append([pixel if pixel[3] else solid if border >> x & 1 else clear for x, pixel in enumerate(row)])
        return Image(rows)

    def faded(self, color, start, end):
        """Goes over into the sRGB bytes `color` between two shares of the height, counted from the top."""
        def fade(row, share):
            share = min(max(share, 0), 1)
            mixed = {pixel: (*(round(a + (b - a) * share) for a, b in zip(pixel, color)), pixel[3]) for pixel in set(row)}
            return [mixed[pixel] for pixel in row]

        return Image([fade(row, (y / self.height - start) / (end - start)) for y, row in enumerate(self.rows)])

    def paste(self, other, left, top):
        """Lays another image over this opaque one."""
        for row, source in zip(self.rows[top:], other.rows):
            for x, pixel in enumerate(source, left):
                if pixel[3] == 255:
                    row[x] = pixel
                elif pixel[3]:
                    row[x] = (*(under + (over - under) * pixel[3] // 255 for under, over in zip(row[x], pixel[:3])), 255)

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        lines = b"".join(b"\0" + b"".join(map(bytes, row)) for row in self.rows)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(lines)) + chunk(b"IEND", b""))
