#include "velmoraAndroid.h"

#include "GlobalVars.h"
#include "Styles.h"
#include "library/display/AdvancedClip.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/Stage.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

velmoraAndroid::velmoraAndroid() : m_stage(new Stage)
{
    GlobalVars::VERSION = GlobalVars::MOBILE_VERSION;
    Styles styles;
    AdvancedClip::globalStyleTable = &styles.getStyleTable();

    m_stage->setWindowTitle(QStringLiteral("Velmora Patience"));
    m_stage->setMinimumSize(320, 240);
    m_background = AdvancedClip::create<BackgroundDisplay>();
    m_stage->scene()->addItem(m_background);
    connect(m_stage, &Stage::resized, this, &velmoraAndroid::layOut);
}

velmoraAndroid::~velmoraAndroid()
{
    delete m_stage;
}

void velmoraAndroid::show()
{
    // One full window: the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_stage->setGeometry(screen->availableGeometry());
    m_stage->show();
}

void velmoraAndroid::layOut(int width, int height)
{
    m_background->setActualSize(std::max(width, 600), std::max(height, 400));
}
