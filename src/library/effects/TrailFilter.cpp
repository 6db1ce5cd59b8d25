#include "library/effects/TrailFilter.h"

#include <QImage>

#include <algorithm>

namespace {

// The byte-wise mean (rounded down) of two pixels, all four channels at once.
inline quint32 average(quint32 a, quint32 b)
{
    return (a & b) + (((a ^ b) >> 1) & 0x7f7f7f7fu);
}

inline quint32 blur3(quint32 before, quint32 at, quint32 after)
{
    return average(average(before, after), at);
}

// Each channel times FADE_OF_256 / 256; red-blue and alpha-green lanes have 16 bits of room.
inline quint32 fade(quint32 pixel)
{
    const quint32 redBlue = (((pixel & 0x00ff00ffu) * TrailFilter::FADE_OF_256) >> 8) & 0x00ff00ffu;
    const quint32 alphaGreen = (((pixel >> 8) & 0x00ff00ffu) * TrailFilter::FADE_OF_256) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

// Beyond the edges the bitmap is transparent.
void blurRow(const quint32 *source, int width, quint32 *target)
{
    if (width == 1) {
        target[0] = blur3(0, source[0], 0);
        return;
    }
    target[0] = blur3(0, source[0], source[1]);
    for (int x = 1; x < width - 1; ++x)
        target[x] = blur3(source[x - 1], source[x], source[x + 1]);
    target[width - 1] = blur3(source[width - 2], source[width - 1], 0);
}

} // namespace

void TrailFilter::apply(QImage &image)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    if (width == 0 || height == 0)
        return;
    const auto row = [&image](int y) { return reinterpret_cast<quint32 *>(image.scanLine(y)); };
    const auto size = static_cast<size_t>(width);
    m_above.assign(size, 0);
    m_current.resize(size);
    m_below.resize(size);

    // Row y is written only after row y + 1 has been read, so one pass does both directions.
    blurRow(row(0), width, m_current.data());
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height)
            blurRow(row(y + 1), width, m_below.data());
        else
            std::fill(m_below.begin(), m_below.end(), 0);
        quint32 *target = row(y);
        for (int x = 0; x < width; ++x)
            target[x] = fade(blur3(m_above[x], m_current[x], m_below[x]));
        std::swap(m_above, m_current);
        std::swap(m_current, m_below);
    }
}
