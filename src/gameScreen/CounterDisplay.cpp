/*
 * Shows a dim caption with a bright value beside it on a translucent box. The constructor fixes
 * the positions, and setValue then changes only the text and the width of the box.
 */
#include "gameScreen/CounterDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"

#include <cmath>

CounterDisplay::CounterDisplay(const QString &name, QGraphicsItem *parent) : AdvancedClip(parent)
{
    // Added before the texts, so it is drawn behind them.
    m_background = addNamedChild(QStringLiteral("background"),
                                 AdvancedClip::create<FilledBox>(QColor(255, 255, 255, 26), 4));
    auto *nameText = new Label(name.toUpper(), 12, true, QColor(255, 255, 255, 128), this);
    m_textField = addNamedChild(QStringLiteral("textField"), new Label(QStringLiteral("0"), DialogLook::BODY_SIZE, true,
                                                                       Qt::white));
    nameText->setPos(4, std::floor((HEIGHT - nameText->height()) / 2));
    m_textField->setPos(std::ceil(nameText->x() + nameText->width()), std::floor((HEIGHT - m_textField->height()) / 2));
    m_background->setHeight(HEIGHT);
    // The text is already 0, but this call gives the box its first width.
    setValue(QStringLiteral("0"));
}

void CounterDisplay::setValue(const QString &value)
{
    m_textField->setText(value);
    m_background->setWidth(std::round(m_textField->x() + m_textField->width() + 5));
}
