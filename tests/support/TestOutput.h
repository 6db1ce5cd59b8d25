#pragma once

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QString>

#ifndef VELMORA_TEST_OUTPUT_DIR
#define VELMORA_TEST_OUTPUT_DIR "test-output"
#endif

// Where screenshot tests leave their pictures for a reviewer to look at.
inline QString testOutputPath(const QString &fileName)
{
    QDir dir(QStringLiteral(VELMORA_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(fileName);
}

// Renders the scene's top-left area of that size as a player would see it,
// saves it under the name and returns it; a null image when it could not be saved.
inline QImage saveSceneShot(QGraphicsScene &scene, const QSize &size, const QString &fileName)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), size);
    scene.render(&painter, area, area);
    painter.end();
    return image.save(testOutputPath(fileName)) ? image : QImage();
}
