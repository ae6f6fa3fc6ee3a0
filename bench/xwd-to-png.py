#!/usr/bin/python3
"""Writes a picture grabbed by xwd (a 24-bit TrueColor screen, 24 or 32 bits a pixel) as a PNG.

    bench/xwd-to-png.py IN.xwd OUT.png
"""
import struct
import sys

import matplotlib.image
import numpy


def main(source, target):
    data = open(source, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    colormap_entries = fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"{source}: {bits_per_pixel} bits a pixel; only 24 and 32 are read")
    size = bits_per_pixel // 8
    start = header_size + colormap_entries * 12
    rows = numpy.frombuffer(data, dtype=numpy.uint8, count=bytes_per_line * height, offset=start)
    pixels = rows.reshape(height, bytes_per_line)[:, : width * size].reshape(height, width, size)
    # Least significant byte first: blue, green, red (and one unused).
    rgb = pixels[:, :, [2, 1, 0]] if byte_order == 0 else pixels[:, :, [size - 3, size - 2, size - 1]]
    matplotlib.image.imsave(target, numpy.ascontiguousarray(rgb))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
