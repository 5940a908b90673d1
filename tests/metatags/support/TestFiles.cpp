#include "TestFiles.h"

#include <QFile>
#include <QTest>

QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QTest::qFail("cannot write a test file", __FILE__, __LINE__);
    return path;
}
