#pragma once

#include <cstdint>
#include <string>

#include "bytes.h"

// Whole bitmap files written field by field, for tests that read their headers or follow them around a folder.
// The file header, a 40-byte BITMAPINFOHEADER (uncompressed), a grey palette for depths up to 8 bits, then the
// rows padded to four bytes with every pixel byte `fill`. A negative height makes a top-down bitmap.
inline std::string BitmapFile(std::int32_t width, std::int32_t height, int bits, char fill = '\x5A') {
    const std::int32_t rows = height < 0 ? -height : height;
    const std::int32_t stride = (width * bits + 31) / 32 * 4;
    const std::int32_t colours = bits >= 1 && bits <= 8 ? 1 << bits : 0;
    const std::int32_t offset = 14 + 40 + 4 * colours;
    std::string bytes(static_cast<std::size_t>(offset), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutIntAt(bytes, 2, offset + stride * rows);  // bfSize
    PutIntAt(bytes, 10, offset);                 // bfOffBits
    PutIntAt(bytes, 14, 40);                     // biSize
    PutIntAt(bytes, 18, width);
    PutIntAt(bytes, 22, height);
    bytes[26] = 1;  // biPlanes
    bytes[28] = static_cast<char>(bits);
    PutIntAt(bytes, 34, stride * rows);  // biSizeImage; biCompression (30) stays BI_RGB
    for (std::int32_t i = 0; i < colours; ++i) {
        const char grey = static_cast<char>(colours == 1 ? 0 : i * 255 / (colours - 1));
        for (int channel = 0; channel < 3; ++channel) bytes[static_cast<std::size_t>(54 + 4 * i + channel)] = grey;
    }
    bytes.append(static_cast<std::size_t>(stride * rows), fill);
    return bytes;
}

// The head of an icon file: ICONDIR (reserved 0, type 1, `count` images), then the first ICONDIRENTRY with a
// width and height byte (0 stands for 256) and its bits per pixel. The image data is not needed by the readers.
inline std::string IconFile(int width, int height, int bits, int count = 1) {
    std::string bytes(22, '\0');
    bytes[2] = 1;
    bytes[4] = static_cast<char>(count);
    bytes[6] = static_cast<char>(width == 256 ? 0 : width);
    bytes[7] = static_cast<char>(height == 256 ? 0 : height);
    bytes[10] = 1;  // planes
    bytes[12] = static_cast<char>(bits);
    return bytes;
}
