#pragma once

#include <QtGlobal>

#include <vector>

class QImage;

// What a trail bitmap goes through before each frame: a 3-tap box blur
// ([1 2 1] / 4) across and down, then every pixel's alpha times about 0.95 with
// its colour kept. On premultiplied pixels that is one pass of byte-wise
// averages and one scale of all four channels; values round down, so a trail
// fades to nothing instead of leaving a faint ghost.
class TrailFilter
{
public:
    // Takes 243/256 for 0.95, which is exact enough and a shift away.
    static constexpr quint32 FADE_OF_256 = 243;

    // The image must be Format_ARGB32_Premultiplied.
    void apply(QImage &image);

private:
    // Three blurred rows rolling down the image: the one above, this one, the one below.
    std::vector<quint32> m_above, m_current, m_below;
};
