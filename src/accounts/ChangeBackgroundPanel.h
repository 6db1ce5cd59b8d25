#pragma once

#include "library/panels/ScrollablePanel.h"

#include <QMap>

class BackgroundThumbnail;

// The background chooser: a scrolling grid of the themes. A tap on one
// applies it at once; OK keeps it, Cancel goes back to the theme in use when
// the panel opened. The shell stores and applies the theme on each
// "changeBackground".
class ChangeBackgroundPanel : public ScrollablePanel
{
    Q_OBJECT

public:
    static constexpr qreal GAP = 22;

    explicit ChangeBackgroundPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    // Showing selects the current player's stored theme, or the default one
    // when the stored theme is not one of the themes.
    void setShown(bool shown) override;

    // The thumbnail chosen: its current label is the theme.
    BackgroundThumbnail *selectedBackground() const { return m_selectedBackground; }
    const QMap<QString, BackgroundThumbnail *> &backgrounds() const { return m_backgrounds; }

signals:
    void changeBackground();

protected:
    AdvancedClip *createPanel() override;
    void onAddedToStage() override;

private:
    void select(BackgroundThumbnail *thumbnail);
    void onCancelButtonPressed();

    QMap<QString, BackgroundThumbnail *> m_backgrounds;
    BackgroundThumbnail *m_selectedBackground = nullptr;
    BackgroundThumbnail *m_openingBackground = nullptr;
};
