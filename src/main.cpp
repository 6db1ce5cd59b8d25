#include "Styles.h"
#include "velmoraAndroid.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    Styles::installFontFallbacks();

    velmoraAndroid entry;
    entry.show();
    return application.exec();
}
