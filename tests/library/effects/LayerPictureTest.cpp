#include "library/display/Stage.h"
#include "library/display/StagePanel.h"
#include "library/effects/Effect.h"
#include "library/effects/FadeZoomFromPoint.h"
#include "library/effects/LayerPicture.h"
#include "library/utils/TimerService.h"
#include "support/ImageDifference.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr QSize WINDOW(240, 160);
const QPointF START_POINT(120, 80);

// A box with a pattern, painted by itself; it counts its paints.
class Sheet : public AdvancedClip
{
public:
    Sheet(QColor colour, QSizeF size) : m_colour(colour), m_size(size) {}

    int paints = 0;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        ++paints;
        painter->fillRect(contentRect(), m_colour);
        painter->setPen(QPen(m_colour.lighter(160), 3));
        for (qreal x = 8; x < m_size.width(); x += 24)
            painter->drawLine(QPointF(x, 0), QPointF(x + 40, m_size.height()));
    }

protected:
    QRectF contentRect() const override { return QRectF(QPointF(0, 0), m_size); }

private:
    QColor m_colour;
    QSizeF m_size;
};

// The window's two layers, as the main menu makes them: the menu under the
// game, each opening and closing from a point with a fade and a zoom. The game
// holds a sheet with a card on it that play can move.
struct Layers
{
    Layers()
    {
        scene.addItem(root);
        menu->setParentItem(root);
        game->setParentItem(root);
        // Each layer holds a clip of no size of its own, as the screens are, with a sheet in it.
        menuSheet = menu->addNamedChild(QStringLiteral("screen"), AdvancedClip::create<AdvancedClip>())
                        ->addNamedChild(QStringLiteral("sheet"), new Sheet(QColor(40, 60, 160), WINDOW));
        gameSheet = game->addNamedChild(QStringLiteral("screen"), AdvancedClip::create<AdvancedClip>())
                        ->addNamedChild(QStringLiteral("sheet"), new Sheet(QColor(30, 120, 50), WINDOW));
        card = gameSheet->addNamedChild(QStringLiteral("card"), new Sheet(QColor(200, 40, 40), QSizeF(50, 70)));
        card->setPos(30, 20);
        game->setVisible(false);
        for (auto [effect, direction] : {std::pair{&openEffect, Transition::IN}, std::pair{&closeEffect, Transition::OUT}})
            *effect = std::make_unique<Effect>(Transition::kind<FadeZoomFromPoint>(), 0.5, direction, std::nullopt,
                                               QVariantMap{{QStringLiteral("startPoint"), START_POINT},
                                                           {QStringLiteral("endPoint"), QPointF(0, 0)}});
        game->setOpenEffect(openEffect.get());
        game->setCloseEffect(closeEffect.get());
    }

    // What the window shows now; the scene first gathers what its items did, as before every frame.
    QImage frame()
    {
        QCoreApplication::sendPostedEvents(&scene, QEvent::MetaCall);
        return render(scene);
    }

    static QImage render(QGraphicsScene &scene, QColor ground = Qt::black)
    {
        QImage image(WINDOW, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        return image;
    }

    QGraphicsScene scene;
    AdvancedClip *root = AdvancedClip::create<AdvancedClip>();
    StagePanel *menu = AdvancedClip::create<StagePanel>();
    StagePanel *game = AdvancedClip::create<StagePanel>();
    Sheet *menuSheet = nullptr;
    Sheet *gameSheet = nullptr;
    Sheet *card = nullptr;
    std::unique_ptr<Effect> openEffect, closeEffect;
};

// What a frame should show: the menu at rest, and over it the game as one
// sheet, drawn as it stands now at rest, zoomed and faded as the layer stands.
QImage expectedFrame(const Layers &shown)
{
    Layers menuAlone, gameAlone;
    menuAlone.game->setVisible(false);
    gameAlone.menu->setVisible(false);
    gameAlone.game->setVisible(true);
    gameAlone.card->setPos(shown.card->pos());
    QImage expected = Layers::render(menuAlone.scene);
    if (!shown.game->isVisible())
        return expected;
    const QImage sheet = Layers::render(gameAlone.scene, Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(shown.game->opacity());
    painter.translate(shown.game->pos());
    painter.scale(shown.game->scale(), shown.game->scale());
    painter.drawImage(QPointF(0, 0), sheet);
    return expected;
}

struct Step
{
    int ms;             // time goes on this long, then a frame is drawn (the first makes the pictures)
    QPointF moveCardBy; // play moves the card first
};

struct EffectRun
{
    const char *name;
    bool opens;
    std::vector<Step> steps;
};

class LayerPictureTest : public ::testing::TestWithParam<EffectRun>
{
};

TEST_P(LayerPictureTest, EveryFrameShowsTheLayerAsItStandsAsOneSheetAndItsItemsArePaintedOnlyWhenTheyChange)
{
    const EffectRun &run = GetParam();
    Layers layers;
    if (!run.opens) {
        layers.game->setVisible(true);
        layers.frame();
    }
    const int menuPaints = layers.menuSheet->paints;
    const int gamePaints = layers.gameSheet->paints;
    int cardMoves = 0;
    run.opens ? layers.game->openPanel() : layers.game->closePanel();
    for (const Step &step : run.steps) {
        TimerService::instance().advance(step.ms);
        if (!step.moveCardBy.isNull()) {
            layers.card->moveBy(step.moveCardBy.x(), step.moveCardBy.y());
            ++cardMoves;
        }
        SCOPED_TRACE(QStringLiteral("after %1 ms more, progress %2").arg(step.ms).arg(layers.game->scale()).toStdString());
        ASSERT_TRUE(LayerPicture::drawnFromPictures(layers.game));
        EXPECT_TRUE(LayerPicture::drawnFromPictures(layers.menu)) << "the layer under a moving one too";
        EXPECT_LE(largestChannelDifference(layers.frame(), expectedFrame(layers)), 2);
    }
    EXPECT_EQ(layers.menuSheet->paints - menuPaints, 1) << "the menu's picture is made once";
    EXPECT_EQ(layers.gameSheet->paints - gamePaints, 1 + cardMoves) << "and the game's again only when play moved";

    TimerService::instance().advance(600);
    EXPECT_FALSE(LayerPicture::drawnFromPictures(layers.game));
    EXPECT_FALSE(LayerPicture::drawnFromPictures(layers.menu));
    EXPECT_FALSE(layers.game->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren);
    EXPECT_EQ(layers.game->isVisible(), run.opens);
    EXPECT_EQ(largestChannelDifference(layers.frame(), expectedFrame(layers)), 0) << "at rest the layers are drawn as they are";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, LayerPictureTest,
    ::testing::Values(EffectRun{"opening", true, {{20, {}}, {60, {}}, {60, {12, 4}}, {150, {}}, {150, {-20, 0}}}},
                      EffectRun{"closing", false, {{20, {}}, {60, {8, 8}}, {100, {5, 0}}, {150, {}}}},
                      EffectRun{"opening_untouched", true, {{16, {}}, {100, {}}, {300, {}}}}),
    [](const ::testing::TestParamInfo<EffectRun> &info) { return std::string(info.param.name); });

TEST(LayerPictureHolderTest, AChildAddedWhileTheLayerMovesGetsAPictureBeforeTheNextFrame)
{
    Layers layers;
    layers.game->openPanel();
    TimerService::instance().advance(60);
    layers.frame();
    auto *later = layers.game->addNamedChild(QStringLiteral("later"), new Sheet(QColor(220, 200, 40), QSizeF(30, 30)));
    EXPECT_FALSE(LayerPicture::drawnFromPictures(layers.game)) << "not within the call that adds it";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(LayerPicture::drawnFromPictures(layers.game)) << "so it takes the layer's alpha with the rest";
    TimerService::instance().advance(16);
    layers.frame();
    TimerService::instance().advance(16);
    layers.frame();
    EXPECT_EQ(later->paints, 1);
    TimerService::instance().advance(600);
    EXPECT_FALSE(LayerPicture::drawnFromPictures(layers.game));
}

TEST(LayerPictureHolderTest, AHolderWithAChildUnderAnEffectOfItsOwnIsDrawnAsItIs)
{
    std::unique_ptr<StagePanel> holder(AdvancedClip::create<StagePanel>());
    holder->addNamedChild(QStringLiteral("plain"), new Sheet(Qt::white, QSizeF(10, 10)));
    Sheet *blurred = holder->addNamedChild(QStringLiteral("blurred"), new Sheet(Qt::white, QSizeF(10, 10)));
    auto *blur = new QGraphicsBlurEffect;
    blurred->setGraphicsEffect(blur);
    LayerPicture::setDrawnFromPictures(holder.get(), true);
    EXPECT_FALSE(holder->flags() & QGraphicsItem::ItemDoesntPropagateOpacityToChildren)
        << "the blurred child would not take the holder's alpha";
    EXPECT_FALSE(holder->child(QStringLiteral("plain"))->graphicsEffect());
    EXPECT_EQ(blurred->graphicsEffect(), blur);
}

// The pictures are filed in the shared pixmap cache as well; they make room
// there for themselves rather than push out what else the cache holds, and
// give the room back when they go.
TEST(LayerPictureHolderTest, PicturesLeaveWhatTheSharedCacheHoldsAndGiveItsRoomBack)
{
    const int limit = QPixmapCache::cacheLimit();
    QPixmap art(400, 400); // 625 KB, as some card art and a background
    art.fill(Qt::darkGreen);
    const QString key = QStringLiteral("LayerPictureHolderTest.art");
    ASSERT_TRUE(QPixmapCache::insert(key, art));
    QGraphicsScene scene;
    StagePanel *layer = AdvancedClip::create<StagePanel>();
    scene.addItem(layer);
    // Three window-sized screens: more than the cache's own limit together.
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        layer->addNamedChild(name, new Sheet(Qt::darkBlue, QSizeF(1400, 900)));
    LayerPicture::setDrawnFromPictures(layer, true);
    Layers::render(scene);
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(key, &found));
    EXPECT_GT(QPixmapCache::cacheLimit(), limit);
    LayerPicture::setDrawnFromPictures(layer, false);
    EXPECT_EQ(QPixmapCache::cacheLimit(), limit);
    QPixmapCache::remove(key);
}

// In a window, a closing layer repaints only where it was and where it is
// once its picture is made, though the items in the picture were last painted
// where the layer stood then, and it leaves nothing behind.
TEST(LayerPictureWindowTest, AClosingLayerRepaintsOnlyWhereItWasAndIsAndLeavesNothingBehind)
{
    Stage stage;
    stage.resize(WINDOW);
    Layers layers;
    stage.scene()->addItem(layers.root);
    layers.game->setVisible(true);
    // Each paint with where the layer stands as it is painted, and what it should show.
    struct Paint
    {
        QRegion region;
        QRect layer;
        QImage expected;
    };
    class PaintLog : public QObject
    {
    public:
        explicit PaintLog(const Layers &layers) : m_layers(layers) {}
        std::vector<Paint> paints;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                paints.push_back({static_cast<QPaintEvent *>(event)->region(),
                                  m_layers.gameSheet->sceneBoundingRect().toAlignedRect(), expectedFrame(m_layers)});
            return false;
        }

    private:
        const Layers &m_layers;
    } log(layers);
    stage.viewport()->installEventFilter(&log);
    stage.show();
    const auto frame = [] {
        TimerService::instance().advance(17);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    };
    const auto shown = [&stage] {
        return QGuiApplication::primaryScreen()->grabWindow(stage.winId(), 0, 0, WINDOW.width(), WINDOW.height()).toImage();
    };
    frame();
    frame();

    layers.game->closePanel();
    frame();
    frame();
    layers.card->moveBy(6, 3); // the picture is made again where the layer stands now
    frame();
    frame(); // the window forgets where the items were painted
    ASSERT_FALSE(log.paints.empty());
    for (int step = 0; step < 20; ++step) {
        const QRect before = log.paints.back().layer;
        log.paints.clear();
        frame();
        SCOPED_TRACE(QStringLiteral("frame %1 of the close, progress %2").arg(step).arg(layers.game->scale()).toStdString());
        ASSERT_EQ(log.paints.size(), 1u);
        const Paint &paint = log.paints.back();
        const QRect painted = paint.region.boundingRect();
        // Qt pads what it repaints by a few pixels for antialiased edges.
        EXPECT_TRUE((before | paint.layer).adjusted(-6, -6, 6, 6).contains(painted))
            << "painted " << painted.width() << "x" << painted.height() << " at " << painted.x() << "," << painted.y();
        EXPECT_LE(largestChannelDifference(shown(), paint.expected), 2);
    }
    TimerService::instance().advance(600);
    frame();
    EXPECT_FALSE(layers.game->isVisible());
    EXPECT_EQ(largestChannelDifference(shown(), expectedFrame(layers)), 0) << "the menu alone, where the layer was too";
    stage.viewport()->removeEventFilter(&log);
    layers.scene.addItem(layers.root); // back with its effects, which go first
}

} // namespace
