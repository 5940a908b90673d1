#include "metatags/EmailHeaders.h"
#include "util/DateTimeFormat.h"
#include "util/MorvaneError.h"

#include "support/ReaderCorpus.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// How the reader shows a moment given in universal time: as this computer's local time.
QString localText(const QString& isoUniversal)
{
    const qint64 seconds = QDateTime::fromString(isoUniversal, Qt::ISODate).toSecsSinceEpoch();
    const MetaTagOptions options = ReaderTestOptions();
    return FormatDateTime(options.DateTimeFormat, DateTimeFromUnixTime(seconds), options.Locale);
}

} // namespace

class TestEmailHeaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void parseDate_data();
    void parseDate();
    void headers_data();
    void headers();
    void unopenableFileRaises();
    void corpusFiles_data();
    void corpusFiles();

private:
    QTemporaryDir m_dir;
};

void TestEmailHeaders::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("universal"); // empty: no date

    QTest::newRow("positive zone") << u"Wed, 08 Nov 2006 14:30:00 +0300"_s << u"2006-11-08T11:30:00Z"_s;
    QTest::newRow("negative zone with minutes")
        << u"Thu, 13 Feb 1969 23:32:54 -0330"_s << u"1969-02-14T03:02:54Z"_s;
    QTest::newRow("zone name after the offset")
        << u"Mon, 2 May 2005 16:07:05 -0600 (MDT)"_s << u"2005-05-02T22:07:05Z"_s;
    QTest::newRow("no weekday, no zone") << u"22 Nov 2008 15:04:59"_s << u"2008-11-22T15:04:59Z"_s;
    QTest::newRow("month names ignore case") << u"1 jAN 2010 00:00:01 +0000"_s << u"2010-01-01T00:00:01Z"_s;
    QTest::newRow("without seconds the minutes are 0 too")
        << u"Wed, 08 Nov 2006 14:30 +0300"_s << u"2006-11-08T11:00:00Z"_s;
    QTest::newRow("unknown month") << u"Wed, 08 Nox 2006 14:30:00 +0300"_s << QString();
    QTest::newRow("day 31 of November") << u"31 Nov 2006 10:00:00"_s << QString();
    QTest::newRow("garbage") << u"<HR>"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestEmailHeaders::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QString, universal);
    const std::optional<TDateTime> date = ParseEmailDate(text);
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(date ? FormatDateTime(options.DateTimeFormat, *date, options.Locale) : QString(),
             universal.isEmpty() ? QString() : localText(universal));
}

void TestEmailHeaders::headers_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expected");

    const int subject = int(TMetaTagType::Email_Subject);
    const int sender = int(TMetaTagType::Email_Sender);
    const int date = int(TMetaTagType::Email_DateSent);

    QTest::newRow("first of two subjects")
        << QByteArray("From: a@b\r\nSubject: One\r\nSubject: Two\r\n\r\nBody") << subject << u"One"_s;
    QTest::newRow("an empty subject does not end the search")
        << QByteArray("Subject:\nSubject:  Second  \n\n") << subject << u"Second"_s;
    QTest::newRow("header names ignore case") << QByteArray("SUBJECT: Loud\n\n") << subject << u"Loud"_s;
    QTest::newRow("nothing after the empty line")
        << QByteArray("From: a@b\n\nSubject: Body text\n") << subject << QString();
    QTest::newRow("bare carriage returns end lines")
        << QByteArray("X: 1\rFrom: Ann <a@b>\r\r") << sender << u"Ann <a@b>"_s;
    QTest::newRow("continuation lines are not joined")
        << QByteArray("Subject: first\r\n part\r\n\r\n") << subject << u"first"_s;
    QTest::newRow("encoded words stay raw")
        << QByteArray("Subject: =?UTF-8?B?0JDQkQ==?=\n\n") << subject << u"=?UTF-8?B?0JDQkQ==?="_s;
    QTest::newRow("8-bit text not in UTF-8 is Windows-1252")
        << QByteArray("Subject: Forma\xE7\xE3o\n\n") << subject << u"Formação"_s;
    QTest::newRow("date") << QByteArray("Date: Sat, 22 Nov 2008 15:04:59 +0000\n\n") << date
                          << localText(u"2008-11-22T15:04:59Z"_s);
    QTest::newRow("impossible date gives nothing, the next one counts")
        << QByteArray("Date: 40 Nov 2008 15:04:59\nDate: 1 Dec 2008 00:00:00 +0000\n\n") << date
        << localText(u"2008-12-01T00:00:00Z"_s);
    QTest::newRow("only an impossible date") << QByteArray("Date: <HR>\n\n") << date << QString();
    const QByteArray longest = "X: " + QByteArray(64 * 1024 - 3, 'x');
    QTest::newRow("a line of 64 KiB is still a header") << longest + "\nSubject: S\n\n" << subject << u"S"_s;
    QTest::newRow("a longer stretch without a break ends the headers") << longest + "x\nSubject: S\n\n"
                                                                       << subject << QString();
    QTest::newRow("a binary file") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << sender << QString();
}

void TestEmailHeaders::headers()
{
    QFETCH(QByteArray, content);
    QFETCH(int, tag);
    QFETCH(QString, expected);
    const QString path = WriteTestFile(m_dir.path(), u"mail.eml"_s, content);
    QCOMPARE(EmailValue(path, TMetaTagType(tag), ReaderTestOptions()), expected);
}

void TestEmailHeaders::unopenableFileRaises()
{
    QVERIFY_THROWS_EXCEPTION(MorvaneError, EmailValue(m_dir.path() + u"/gone.eml"_s,
                                                      TMetaTagType::Email_Subject, ReaderTestOptions()));
}

void TestEmailHeaders::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("universal");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("sender");

    QTest::newRow("plain mail") << u"mail-basic_email.eml"_s << u"2008-11-22T04:04:59Z"_s << u"Testing 123"_s
                                << u"Mikel Lindsaar <test@lindsaar.net>"_s;
    QTest::newRow("half-hour zone, no subject") << u"mail-example04.eml"_s << u"1969-02-14T03:02:54Z"_s
                                                << QString() << u"Pete <pete@silly.example>"_s;
    QTest::newRow("unparseable date") << u"mail-bad_date_header.eml"_s << QString()
                                      << u"You may_be Eligible for Legitimate_Cash from_GovAgencies!"_s
                                      << u"\"Grants-Notification\" <infoz@reactive-outpost.com>"_s;
}

void TestEmailHeaders::corpusFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, universal);
    QFETCH(QString, subject);
    QFETCH(QString, sender);
    const QString path = ReaderCorpusFile(file);
    const MetaTagOptions options = ReaderTestOptions();
    QCOMPARE(EmailValue(path, TMetaTagType::Email_DateSent, options),
             universal.isEmpty() ? QString() : localText(universal));
    QCOMPARE(EmailValue(path, TMetaTagType::Email_Subject, options), subject);
    QCOMPARE(EmailValue(path, TMetaTagType::Email_Sender, options), sender);
}

QTEST_GUILESS_MAIN(TestEmailHeaders)
#include "TestEmailHeaders.moc"
