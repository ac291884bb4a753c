// Picture files that cost more to decode than they are long, for the tests and the benchmark of
// what hostile input costs: a valid PNG of any size in about a byte per 50 pixels, and a JPEG that
// says it is larger than it is. Header only, Qt Core.
#ifndef SDK_UI_TESTING_HOSTILE_PICTURES_H
#define SDK_UI_TESTING_HOSTILE_PICTURES_H

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>

namespace sdkui::testing {

inline quint32 pngCrc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<quint8>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void appendBigEndian(QByteArray& out, quint32 n) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>(n >> shift));
}

// A zlib stream of `count` zero bytes, written as one block of the fixed codes: a literal zero,
// then copies of the 258 bytes before, each 13 bits.
inline QByteArray zlibOfZeros(qint64 count) {
  QByteArray out("\x78\x01", 2);
  quint32 bits = 0;
  int held = 0;
  const auto put = [&](quint32 value, int length) {  // least significant bit first
    bits |= value << held;
    held += length;
    while (held >= 8) {
      out.append(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      held -= 8;
    }
  };
  // Huffman codes go most significant bit first.
  const auto code = [&](quint32 value, int length) {
    quint32 reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((value >> i) & 1u) << (length - 1 - i);
    put(reversed, length);
  };
  put(1, 1);      // the last block
  put(1, 2);      // of the fixed codes
  code(0x30, 8);  // the literal 0
  qint64 left = count - 1;
  while (left >= 3) {
    // A copy of 258 bytes at distance 1, or the rest (3 to 257) with its extra bits.
    qint64 length = std::min<qint64>(left, 258);
    if (left - length > 0 && left - length < 3) length = left - 3;
    if (length == 258) {
      code(0xC5, 8);  // length code 285
    } else {
      static constexpr int kBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                      15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
      static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
      int index = 27;
      while (kBase[index] > length) --index;
      const int symbol = 257 + index;
      if (symbol < 280) {
        code(static_cast<quint32>(symbol - 256), 7);
      } else {
        code(static_cast<quint32>(0xC0 + symbol - 280), 8);
      }
      put(static_cast<quint32>(length - kBase[index]), kExtra[index]);
    }
    code(0, 5);  // distance 1
    left -= length;
  }
  for (; left > 0; --left) code(0x30, 8);
  code(0, 7);  // the end of the block
  if (held > 0) put(0, 8 - held);
  // Adler-32 of zeros: the first sum stays 1, the second adds it once a byte.
  appendBigEndian(out, static_cast<quint32>((count % 65521) << 16 | 1));
  return out;
}

// A valid PNG of `width` by `height` black pixels of 8 bits of red, green and blue: it decodes to
// as many pixels as it says, row by row when it is read scaled.
inline QByteArray blackPng(int width, int height) {
  const auto chunk = [](QByteArray& out, const char* type, const QByteArray& data) {
    appendBigEndian(out, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    appendBigEndian(out, pngCrc32(typed));
  };
  QByteArray header;
  appendBigEndian(header, static_cast<quint32>(width));
  appendBigEndian(header, static_cast<quint32>(height));
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits of colour, no filter, no interlace
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, "IHDR", header);
  // Each row: its filter byte (none) and its pixels, all zero.
  chunk(png, "IDAT", zlibOfZeros(static_cast<qint64>(height) * (3 * qint64{width} + 1)));
  chunk(png, "IEND", {});
  return png;
}

// `jpeg` (a whole JPEG file) with the size in its frame header changed to `width` by `height`:
// the few bytes of a small picture that say they are a huge one.
inline QByteArray jpegClaiming(QByteArray jpeg, int width, int height) {
  for (qsizetype i = 2; i + 8 < jpeg.size(); ++i) {
    const auto marker = static_cast<quint8>(jpeg[i + 1]);
    if (static_cast<quint8>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width);
      break;
    }
  }
  return jpeg;
}

}  // namespace sdkui::testing

#endif  // SDK_UI_TESTING_HOSTILE_PICTURES_H
