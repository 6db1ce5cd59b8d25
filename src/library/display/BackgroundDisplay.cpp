/*
 * Paints a themed table background: a radial gradient with a fine woven texture over it. The
 * clip's current frame picks the theme, and paint() passes the drawing work to SharedPicture as a
 * callback, under a key that holds the frame number.
 */
#include "library/display/BackgroundDisplay.h"

#include "library/display/SharedPicture.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {
struct Theme
{
    QColor centre;
    QColor edge;
};

const Theme &themeColours(int frame)
{
    static const Theme themes[] = {
        {QColor(0x1d5e2e), QColor(0x13401f)}, // felt
        {QColor(0x1d4a6e), QColor(0x112c44)}, // ocean
        {QColor(0x6a1f2b), QColor(0x3f1219)}, // burgundy
        {QColor(0x6b4a2b), QColor(0x3e2a17)}, // walnut
        {QColor(0x3d4650), QColor(0x22282e)}, // slate
    };
    // Frames count from 1 and the array from 0; a frame outside 1 to 5 takes the nearest theme.
    return themes[std::clamp(frame, 1, 5) - 1];
}

// A tile of faint light and dark specks; per-pixel noise tiles without seams.
const QImage &weaveTile()
{
    static const QImage tile = [] {
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        // The fixed seed gives the same weave on every run.
        QRandomGenerator random(0x5e7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                int alpha = static_cast<int>(random.bounded(14));
                // Diagonal bands two pixels wide alternate light and dark, and about one pixel in
                // five is flipped to break up the pattern.
                bool light = ((x + y) % 4 < 2) != (random.bounded(5) == 0);
                QColor speck = light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha + 6);
                image.setPixelColor(x, y, speck);
            }
        }
        return image;
    }();
    return tile;
}

void paintTheme(QPainter &painter, const QRectF &area, int frame)
{
    const Theme &theme = themeColours(frame);
    // For an area of 800 by 600 the radius is 600 and the corners lie 500 from the centre, so they
    // come close to the edge colour without reaching it.
    QRadialGradient gradient(area.center(), std::max(area.width(), area.height()) * 0.75);
    gradient.setColorAt(0, theme.centre);
    gradient.setColorAt(1, theme.edge);
    painter.fillRect(area, gradient);
    // Comes second because the specks are translucent and tint the gradient below them.
    painter.fillRect(area, QBrush(weaveTile()));
}

} // namespace

const QStringList &BackgroundDisplay::themes()
{
    // The order must match the colour table in themeColours, since a label's position gives its
    // frame number.
    static const QStringList labels{QStringLiteral("felt"), QStringLiteral("ocean"), QStringLiteral("burgundy"),
                                    QStringLiteral("walnut"), QStringLiteral("slate")};
    return labels;
}

BackgroundDisplay::BackgroundDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setFrames(static_cast<int>(themes().size()), themes());
}

void BackgroundDisplay::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int frame = currentFrame();
    SharedPicture::draw(
        painter, boundingRect(), scale(), QStringLiteral("BackgroundDisplay:%1").arg(frame),
        [frame](QPainter &drawing, const QRectF &area) { paintTheme(drawing, area, frame); }, true);
}
