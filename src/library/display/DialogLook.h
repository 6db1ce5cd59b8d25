#pragma once

#include <QColor>

// The colours and measures that every dialog shares.
namespace DialogLook {
inline const QColor BACKDROP(0, 0, 0, 140);          // black at 55 %
inline const QColor BOX(0x1f, 0x2a, 0x33, 245);      // slate at 96 %
inline const QColor BOX_BORDER(255, 255, 255, 31);   // white at 12 %
inline const QColor HEADER_BAND(255, 255, 255, 10);
inline const QColor TITLE(Qt::white);
inline const QColor BODY(255, 255, 255, 217);         // white at 85 %
inline const QColor BUTTON(0x3b, 0x7d, 0x4f);
inline const QColor BUTTON_HOVER(0x4e, 0x99, 0x64);
inline const QColor BUTTON_DISABLED(0x4a, 0x4f, 0x55);
inline const QColor ERROR_TEXT(0xff, 0x00, 0x00);

constexpr int TITLE_SIZE = 18;
constexpr int BODY_SIZE = 14;
constexpr qreal BOX_RADIUS = 10;
constexpr qreal BUTTON_RADIUS = 6;
constexpr qreal HEADER_HEIGHT = 33;
constexpr qreal BAR_HEIGHT = 33;
constexpr qreal BUTTON_HEIGHT = 27;
constexpr qreal MARGIN = 16;
} // namespace DialogLook
