/*
 * Stacks the credits box downwards: title, credits text, two link rows side by side, the enquiries
 * line and the bottom bar. Parts are placed from the measured size of those above, so texts are
 * set before their heights are read and the order of the steps matters. addLinks() reports how far
 * a row reaches, which places the second row and the line below both. The background's height
 * comes last.
 */
#include "mainMenu/CreditsPanelDisplay.h"

#include "accounts/LinkTextDisplay.h"
#include "library/core/OutsideLinks.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/Label.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"

namespace {
const QString CREDITS = QStringLiteral(
    "Velmora Patience was designed, programmed, drawn and given its sounds by the Quorbel team. It is built with "
    "free software, with thanks to its makers:\n"
    "Qt 6, under the GNU Lesser General Public License 3.\n"
    "The cards: the Standard deck of the KDE card decks on this system, under the GNU GPL 2 or later.\n"
    "The letters: Open Sans, under the Apache License 2.0, and DejaVu Sans, under the Bitstream Vera license.");
constexpr qreal ICON_GAP = 8;
} // namespace

CreditsPanelDisplay::CreditsPanelDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    const qreal inner = BOX_WIDTH - 2 * DialogLook::MARGIN;
    // Moved left by the gutter so that the letters, not the field's edge, stand at the margin; the
    // credits text is widened by two gutters to match.
    const qreal x = DialogLook::MARGIN - TextField::GUTTER;
    addTitle(QStringLiteral("headerText"), inner)->setText(QStringLiteral("CREDITS"));
    TextField *credits = addBodyText(QStringLiteral("creditsText"), x, DialogLook::HEADER_HEIGHT + 8,
                                     inner + 2 * TextField::GUTTER);
    credits->setText(CREDITS);

    const qreal linksY = credits->y() + credits->height() + 10;
    const QPointF maker = addLinks(QStringLiteral("THE MAKER"),
                                   {{QStringLiteral("QuorbelLogo"), QStringLiteral("QuorbelLogo")},
                                    {QStringLiteral("facebookLogo"), QStringLiteral("FacebookLogo")},
                                    {QStringLiteral("twitterLogo"), QStringLiteral("TwitterLogo")},
                                    {QStringLiteral("googlePlusLogo"), QStringLiteral("GooglePlusLogo")}},
                                   DialogLook::MARGIN, linksY);
    // Starts 40 beyond the right end of the first row, at the same top.
    const QPointF editions = addLinks(QStringLiteral("OTHER EDITIONS"),
                                      {{QStringLiteral("webLogo"), QStringLiteral("WebLogo")},
                                       {QStringLiteral("windowsLogo"), QStringLiteral("WindowsLogo")},
                                       {QStringLiteral("appleLogo"), QStringLiteral("AppleLogo")},
                                       {QStringLiteral("androidLogo"), QStringLiteral("AndroidLogo")}},
                                      maker.x() + 40, linksY);

    auto *enquiries = box()->addNamedChild(QStringLiteral("enquiriesText"), AdvancedClip::create<LinkTextDisplay>());
    // remove() changes the string in place, so it works on a local copy; an address without the
    // prefix stays as it is.
    QString address = OutsideLinks::address(OutsideLinks::EnquiriesMail);
    enquiries->setText(QStringLiteral("Questions and ideas: ") + address.remove(QStringLiteral("mailto:")));
    // The lower of the two row bottoms decides, so the line clears both.
    enquiries->setPos(x, std::max(maker.y(), editions.y()) + 8);

    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    bar->setY(enquiries->y() + enquiries->height() + 4);
    // The buttons are children of the box, not of the bar, so the bar's y is added to half its
    // height.
    const qreal middle = bar->y() + BAR_HEIGHT / 2;
    DialogButton *requirements = addButton(box(), QStringLiteral("systemRequirementsButton"),
                                           QStringLiteral("System Requirements"));
    DialogButton *history = addButton(box(), QStringLiteral("versionHistoryButton"), QStringLiteral("Version History"));
    // The position passed is the group's right end: the left margin plus both widths and the 10
    // between them, which makes the pair begin at the margin.
    placeButtons({requirements, history}, DialogLook::MARGIN + requirements->width() + 10 + history->width(), middle);
    placeButtons({addButton(box(), QStringLiteral("closeButton"), QStringLiteral("Close"))},
                 BOX_WIDTH - DialogLook::MARGIN, middle);
    boxBackground()->setHeight(bar->y() + bar->height());
}

QPointF CreditsPanelDisplay::addLinks(const QString &caption, const QList<QPair<QString, QString>> &links, qreal x,
                                      qreal y)
{
    TextField *title = new Label(caption, DialogLook::BODY_SIZE, true, DialogLook::TITLE, box());
    title->setPos(x - TextField::GUTTER, y);
    qreal iconX = x;
    qreal bottom = title->y() + title->height();
    for (const auto &[name, asset] : links) {
        auto *icon = box()->addNamedChild(name, AdvancedClip::create<IconButton>(asset));
        icon->setPos(iconX, y + title->height() + 2);
        iconX += icon->width() + ICON_GAP;
        bottom = std::max(bottom, icon->y() + icon->height());
    }
    // A gap is added after the last icon too and is taken off again: four icons 32 wide end at x +
    // 4 * 40 - 8 = x + 152. A caption reaching further than its icons sets the right end instead.
    return QPointF(std::max(iconX - ICON_GAP, title->x() + title->width()), bottom);
}
