#pragma once

#include "library/panels/ScrollablePanel.h"

#include <QDomElement>

class TextField;

// A scrolling dialog that shows a small document: its `header` as the title,
// its `title` as an opening paragraph and each `item` as a bullet, all as plain text.
class ScrollablePanelWithList : public ScrollablePanel
{
    Q_OBJECT

public:
    static constexpr qreal TEXT_WIDTH = 549;

    ScrollablePanelWithList(std::shared_ptr<SharedObject> sharedObject, const QDomElement &list,
                            QGraphicsItem *parent = nullptr);

protected:
    AdvancedClip *createPanel() override;
    void onAddedToStage() override;

private:
    TextField *addListText(const QString &text, qreal x, qreal y);

    QDomElement m_data;
};
