#pragma once

#include <QDir>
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
