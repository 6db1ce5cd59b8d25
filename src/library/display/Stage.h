#pragma once

#include <QGraphicsView>

#include <optional>

class QGraphicsScene;

// The application's window: one scene shown at its own size, top-left aligned
// and never scaled, reporting resize, key-up and (de)activation.
//
// It paints at most once per frame of the frame clock, only what changed: the
// first change after a rest is painted at once, and while changes keep coming
// (cards move every 10 ms) they are gathered and painted at the next frame.
class Stage : public QGraphicsView
{
    Q_OBJECT

public:
    explicit Stage(QWidget *parent = nullptr);

    QGraphicsScene *scene() const { return m_scene; }
    int stageWidth() const { return width(); }
    int stageHeight() const { return height(); }

    // Shows the window again if it was minimised, puts it over the others and gives it the keyboard.
    void bringToFront();

    // The next frame that has changes repaints the whole window, and the
    // scene forgets where its items were painted before: an item that is no
    // longer painted on its own (drawn in a layer's picture) is no longer
    // repainted where it once was.
    void repaintWholeAtNextFrame();

signals:
    void resized(int width, int height);
    void keyReleased(QKeyEvent *event);
    void activated();
    void deactivated();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onFrame();

    QGraphicsScene *m_scene;
    // Listening to the frame clock: a frame was painted within the last frame.
    QMetaObject::Connection m_frames;
    // Changes wait to be painted at the next frame.
    bool m_paintWanted = false;
    // Until the next frame's changes are gathered, for repaintWholeAtNextFrame.
    std::optional<ViewportUpdateMode> m_modeBeforeWhole;
};
