#pragma once

#include "library/display/AdvancedClip.h"

class SvgClip;
class TextField;

// The scrolling content of the game list: the banner QuorbelText above the
// rows, the column separator lines (children of `lines`, one per column
// header, as tall as `lines`) and favouriteText, the message shown when no
// game passes the filter. The rows lie in a container added by the list.
class MainMenuMiddleDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static inline const QStringList LINE_NAMES{
        QStringLiteral("nameLine"),  QStringLiteral("numberOfPacksLine"), QStringLiteral("typeLine"),
        QStringLiteral("oddsLine"),  QStringLiteral("wonLine"),           QStringLiteral("playsLine"),
        QStringLiteral("timeLine"),  QStringLiteral("skillLine"),         QStringLiteral("helpStatsButtonsLine")};

    // The banner's own size; the list scales it to its width.
    static constexpr qreal BANNER_WIDTH = 979;
    static constexpr qreal BANNER_HEIGHT = 61;

    explicit MainMenuMiddleDisplay(QGraphicsItem *parent = nullptr);

    SvgClip *QuorbelText;
    AdvancedClip *lines;
    TextField *favouriteText;

    AdvancedClip *line(const QString &name) const;
};
