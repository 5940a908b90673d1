#include "util/MountTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One machine's table: the root and a data disk on fixed disks, a stick the desktop
// mounted, a stick mounted by hand under /mnt, a FUSE exFAT image, a network share, and
// a name with a space.
const QByteArray kTable =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "40 22 8:17 / /mnt/data rw,relatime shared:20 - ext4 /dev/sdb1 rw\n"
    "41 22 8:33 / /media/anna/STICK rw,nosuid,nodev,relatime shared:21 - vfat /dev/sdc1 "
    "rw,uid=1000,gid=1000,fmask=0022,dmask=0022,uhelper=udisks2\n"
    "42 22 8:49 / /mnt/usb rw,relatime shared:22 - vfat /dev/sdd1 rw\n"
    "43 22 0:45 / /mnt/image rw,nosuid,nodev,relatime shared:23 - fuse.exfat /dev/loop3 "
    "rw,user_id=0,group_id=0\n"
    "44 22 0:46 / /mnt/share rw,relatime shared:24 - cifs //server/share rw,vers=3.0\n"
    "45 22 8:65 / /media/anna/My\\040Disk rw,nosuid,nodev,relatime shared:25 - exfat /dev/sde1 rw\n"
    "not a mount line\n";

// The removable disks of that machine: sda (it runs from a stick), sdd and sde.
bool RemovableOfFixture(quint32 major, quint32 minor)
{
    return major == 8 && (minor == 1 || minor == 49 || minor == 65);
}

} // namespace

class TestMountTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryMountLine()
    {
        const std::vector<MountEntry> mounts = ParseMountTable(kTable);
        QCOMPARE(mounts.size(), size_t(8));
        const MountEntry& stick = mounts[3];
        QCOMPARE(stick.mountPoint, u"/media/anna/STICK"_s);
        QCOMPARE(stick.type, u"vfat"_s);
        QCOMPARE(stick.source, QByteArray("/dev/sdc1"));
        QCOMPARE(stick.major, 8u);
        QCOMPARE(stick.minor, 33u);
        QVERIFY(stick.options.contains(u"nosuid"_s));
        QVERIFY(stick.options.contains(u"uhelper=udisks2"_s));
        QCOMPARE(mounts[7].mountPoint, u"/media/anna/My Disk"_s);
    }

    void removableMediaAreTheirFlagsNotTheirPlace_data()
    {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<bool>("removable");
        QTest::newRow("the root folder never, even on a stick") << u"/"_s << false;
        QTest::newRow("kernel file systems are not") << u"/proc"_s << false;
        QTest::newRow("a fixed disk under /mnt is not") << u"/mnt/data"_s << false;
        QTest::newRow("what the desktop's disk service mounted is") << u"/media/anna/STICK"_s << true;
        QTest::newRow("a removable disk mounted by hand is") << u"/mnt/usb"_s << true;
        QTest::newRow("a FUSE file system without a device is not") << u"/mnt/image"_s << false;
        QTest::newRow("a network share is not") << u"/mnt/share"_s << false;
        QTest::newRow("a removable disk under any name is") << u"/media/anna/My Disk"_s << true;
    }

    void removableMediaAreTheirFlagsNotTheirPlace()
    {
        QFETCH(QString, mountPoint);
        QFETCH(bool, removable);
        for (const MountEntry& mount : ParseMountTable(kTable)) {
            if (mount.mountPoint == mountPoint) {
                QCOMPARE(IsRemovableMount(mount, RemovableOfFixture), removable);
                return;
            }
        }
        QFAIL("no such mount in the fixture");
    }
};

QTEST_GUILESS_MAIN(TestMountTable)
#include "TestMountTable.moc"
