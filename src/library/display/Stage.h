#pragma once

#include <QGraphicsView>

class QGraphicsScene;

// The application's window: one scene shown at its own size, top-left aligned
// and never scaled, reporting resize, key-up and (de)activation.
class Stage : public QGraphicsView
{
    Q_OBJECT

public:
    explicit Stage(QWidget *parent = nullptr);

    QGraphicsScene *scene() const { return m_scene; }
    int stageWidth() const { return width(); }
    int stageHeight() const { return height(); }

signals:
    void resized(int width, int height);
    void keyReleased(QKeyEvent *event);
    void activated();
    void deactivated();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QGraphicsScene *m_scene;
};
