/*
 * Builds the credits box and ties its buttons, found by name, to their actions. The logos and the
 * enquiries line call handlers, while the system requirements and version history buttons only
 * play the sound and emit a signal, leaving the opening to whoever is connected.
 */
#include "mainMenu/CreditsPanel.h"

#include "library/display/ButtonClip.h"
#include "mainMenu/CreditsPanelDisplay.h"

CreditsPanel::CreditsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    setPanel(AdvancedClip::create<CreditsPanelDisplay>());
    AdvancedClip *box = panelMiddle();
    auto button = [box](const QString &name) { return box->childAs<ButtonClip>(name); };
    wireButton(button(QStringLiteral("QuorbelLogo")), [this] { onQuorbelLogoPressed(); });
    wireButton(button(QStringLiteral("facebookLogo")), [this] { onFacebookLogoPressed(); });
    wireButton(button(QStringLiteral("twitterLogo")), [this] { onTwitterLogoPressed(); });
    wireButton(button(QStringLiteral("googlePlusLogo")), [this] { onGooglePlusLogoPressed(); });
    wireButton(button(QStringLiteral("webLogo")), [this] { onWebLogoPressed(); });
    // Windows and Apple share one handler, so a change to it affects both.
    wireButton(button(QStringLiteral("windowsLogo")), [this] { onWindowsAppleLogoPressed(); });
    wireButton(button(QStringLiteral("appleLogo")), [this] { onWindowsAppleLogoPressed(); });
    wireButton(button(QStringLiteral("androidLogo")), [this] { onAndroidLogoPressed(); });
    // Connected straight to clicked, so the check that the panel is showing is made here.
    connect(button(QStringLiteral("enquiriesText")), &ButtonClip::clicked, this, [this] {
        if (isShowing())
            onEnquiriesEmailTextClick();
    });
    wireButton(button(QStringLiteral("systemRequirementsButton")), [this] {
        playButtonSound();
        emit showSystemRequirements();
    });
    wireButton(button(QStringLiteral("versionHistoryButton")), [this] {
        playButtonSound();
        emit showVersionHistory();
    });
    // This button lies directly in the box, so its name has no "bottomBar." in front.
    wireCloseButton(button(QStringLiteral("closeButton")));
}
