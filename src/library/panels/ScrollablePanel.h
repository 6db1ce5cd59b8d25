#pragma once

#include "library/panels/Panel.h"

class ScrollableClip;
class ViewRectClip;

// A dialog whose content scrolls in a view under its header once the window
// is too low to show it whole. It builds itself the first time it is put on
// the stage, from the hooks createPanel and createScrollerContent.
class ScrollablePanel : public Panel
{
    Q_OBJECT

public:
    static constexpr qreal VIEW_TOP = 33;
    static constexpr qreal VIEW_WIDTH = 573;
    // Header, bottom bar and the margins above and below the box.
    static constexpr qreal FRAME_HEIGHT = 86;
    static constexpr qreal BOTTOM_MARGIN = 20;

    explicit ScrollablePanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

    // Call only once the dialog is on the stage; before that it does nothing.
    void setSize(qreal width, qreal height) override;

    bool isBuilt() const { return m_built; }

protected:
    // The dialog's editor clip; its inner box holds bottomBar and background. None in the base.
    virtual AdvancedClip *createPanel() { return nullptr; }
    // The clip that scrolls; an empty one in the base, for the subclass to fill.
    virtual AdvancedClip *createScrollerContent();
    // The build; overriders call the base first, then fill the content and the header.
    virtual void onAddedToStage();

    AdvancedClip *scrollerContent() const { return m_scrollerContent; }
    AdvancedClip *bottomBar() const;
    ScrollableClip *scrollPane() const { return m_scrollPane; }

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    bool m_built = false;
    ViewRectClip *m_scrollStage = nullptr;
    AdvancedClip *m_scrollerContent = nullptr;
    ScrollableClip *m_scrollPane = nullptr;
};
