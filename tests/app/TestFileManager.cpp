#include "app/FileManager.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

/// Stands in for a file manager on the test's own bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public Q_SLOTS:
    void ShowItemProperties(const QStringList& uris, const QString&) { shown += uris; }
};

class TestFileManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void failsAtOnceWithoutABus();
    void failsAtOnceWithoutAFileManager();
    void asksTheFileManager();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

void TestFileManager::initTestCase()
{
    if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
        QSKIP("dbus-daemon is not installed");
    m_address = u"unix:path="_s + m_folder.filePath(u"bus"_s);
    // A bus of the test's own: no service folders, so no installed file manager can be
    // started on it and answer in place of the test's.
    const QString config = m_folder.filePath(u"bus.conf"_s);
    QByteArray text = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>@ADDRESS@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.replace("@ADDRESS@", m_address.toUtf8()));
    file.close();
    m_daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + config, u"--nofork"_s, u"--nopidfile"_s});
    QVERIFY(m_daemon.waitForStarted());
    QTRY_VERIFY(QFile::exists(m_folder.filePath(u"bus"_s)));
}

void TestFileManager::cleanupTestCase()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TestFileManager::failsAtOnceWithoutABus()
{
    const QDBusConnection none = QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"none"_s);
    QVERIFY(!ShowFileProperties(u"/tmp"_s, none));
}

void TestFileManager::failsAtOnceWithoutAFileManager()
{
    const QDBusConnection bus = QDBusConnection::connectToBus(m_address, u"caller"_s);
    QVERIFY(bus.isConnected());
    QVERIFY(!ShowFileProperties(u"/tmp"_s, bus));
}

void TestFileManager::asksTheFileManager()
{
    QDBusConnection service = QDBusConnection::connectToBus(m_address, u"file manager"_s);
    FakeFileManager manager;
    QVERIFY(service.registerObject(u"/org/freedesktop/FileManager1"_s, &manager,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(u"org.freedesktop.FileManager1"_s));

    const QDBusConnection bus = QDBusConnection::connectToBus(m_address, u"caller"_s);
    QVERIFY(ShowFileProperties(u"/tmp/a b%"_s, bus));
    QTRY_COMPARE(manager.shown, QStringList{u"file:///tmp/a%20b%25"_s});
}

QTEST_GUILESS_MAIN(TestFileManager)
#include "TestFileManager.moc"
