#pragma once

#include "library/display/DialogLook.h"

#include <QColor>

// The colours and measures that the main menu's bars, rows and headers share.
namespace MenuLook {
inline const QColor BAR(0x1f, 0x2a, 0x33, 235);            // the dialogs' slate, at 92 %
inline const QColor BAR_LINE(255, 255, 255, 31);           // white at 12 %
inline const QColor ROW(0x1f, 0x2a, 0x33, 190);
inline const QColor ROW_HOVER(0x2c, 0x3b, 0x47, 215);
inline const QColor SELECTION(0xff, 0x66, 0x00);
inline const QColor HEADER(0x16, 0x1f, 0x27, 235);
inline const QColor HEADER_HOVER(0x26, 0x33, 0x3e, 235);
inline const QColor SEPARATOR(255, 255, 255, 26);
inline const QColor STAT_BOX(0, 0, 0, 64);
// The filter buttons are the dialogs' buttons, darker while their list is open.
inline const QColor FILTER = DialogLook::BUTTON;
inline const QColor FILTER_HOVER = DialogLook::BUTTON_HOVER;
inline const QColor FILTER_OPEN(0x2e, 0x63, 0x3e);
inline const QColor TEXT(Qt::white);
inline const QColor TEXT_SOFT = DialogLook::BODY;
inline const QColor TEXT_LABEL(255, 255, 255, 150);

constexpr int TEXT_SIZE = DialogLook::BODY_SIZE;
constexpr int SMALL_SIZE = 12;
constexpr qreal RADIUS = DialogLook::BUTTON_RADIUS;
// Both bars; the list lies between them.
constexpr qreal BAR_HEIGHT = 35;
// Bar buttons stand 2 units into their bar.
constexpr qreal BUTTON_HEIGHT = 31;
constexpr qreal ROW_HEIGHT = 35;
constexpr qreal HEADER_HEIGHT = 21;
} // namespace MenuLook
