#pragma once

#include "library/display/DialogDisplay.h"

// The credits' look: who made the game and the free software it is built
// with, the maker's links (`QuorbelLogo`, `facebookLogo`, `twitterLogo`,
// `googlePlusLogo`), the other editions' downloads (`webLogo`, `windowsLogo`,
// `appleLogo`, `androidLogo`), `enquiriesText`, and over the bottom bar
// `systemRequirementsButton`, `versionHistoryButton` and `closeButton`.
class CreditsPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 570;
    static constexpr qreal BAR_HEIGHT = 48;

    explicit CreditsPanelDisplay(QGraphicsItem *parent = nullptr);

private:
    // A caption over a row of link icons, from x; returns the row's right end and bottom.
    QPointF addLinks(const QString &caption, const QList<QPair<QString, QString>> &links, qreal x, qreal y);
};
