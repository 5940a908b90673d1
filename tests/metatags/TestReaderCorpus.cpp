// Every sample file of the shared corpus against the values its independent tools report,
// where this program's rules and the tools agree; the files where they differ are listed
// with the reason. Skipped where the shared corpus is not at hand.

#include "support/ReaderCorpus.h"

#include "metatags/AviHeader.h"
#include "metatags/DocumentProperties.h"
#include "metatags/EmailHeaders.h"
#include "metatags/ExifTags.h"
#include "metatags/HtmlTitle.h"
#include "metatags/Id3Tags.h"
#include "metatags/Id3v1.h"
#include "metatags/ImageSize.h"
#include "util/DateTimeFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Files whose values differ from the tools' by this program's rules, and why.
const QHash<QString, const char*> kKnownDifferences = {
    {u"jpeg/exifsamples-WWL_(Polaroid)_ION230.jpg"_s,
     "ASCII keeps every character above 31, so the byte after a zero stays"},
    {u"jpeg/exiv2-issue_1881_coverage.jpg"_s, "a broken entry in IFD0 fails the whole main chain"},
    {u"jpeg/gen-cut-Canon_40D-5000B.jpg"_s,
     "cut in the scan: the EXIF block is whole, the tool gives up on the file"},
    {u"jpeg/gen-cut-exiftool-Canon-300B.jpg"_s, "ASCII values past the cut read short instead of failing"},
    {u"id3/jaudiotagger-test23.mp3"_s, "TYER is read in a v2.4 tag too"},
    {u"id3/jaudiotagger-test51.mp3"_s, "v2.2 has no compressed frames to skip; the tools refuse the tag"},
    {u"id3/mutagen-silence-44-s.mp3"_s, "of two TPE1 frames the later wins"},
    {u"id3/mutagen-apev2-lyricsv2.mp3"_s, "the Lyrics3 album replaces the empty ID3v1 one"},
    {u"id3/mutagen-id3v1v2-combined.mp3"_s, "TYER comes before TDRC"},
    {u"eml/mail-example13.eml"_s, "\"From    :\" with blanks before the colon is no From: line"},
    {u"eml/mail-raw_email_incorrect_header.eml"_s,
     "the tool refuses the header block, which is read line by line here"},
    {u"html/chardet-_mozilla_bug426271_text-utf-8.html"_s,
     "valid UTF-8 is read as UTF-8; the tool assumes Windows-1252"},
    {u"html/small-xhtml-1.0-strict.xhtml"_s, "only .htm and .html files; the tool's title runs to the end"},
    {u"avi/gen-cut-100B.avi"_s, "the main header is whole; the tools give up on the cut file"},
    {u"image/pillow-badheadersize.bmp"_s, "refused, as Qt's decoder refuses the header"},
    {u"image/pillow-badwidth.bmp"_s, "refused, as Qt's decoder refuses a negative width"},
    {u"image/pillow-l2rgb_read.bmp"_s, "refused, as Qt's decoder refuses the header"},
    {u"image/pillow-reallybig.bmp"_s, "refused, as Qt's decoder refuses the size"},
    {u"image/pillow-pal8os2v2-16.bmp"_s, "refused, as Qt's decoder refuses the 16-byte OS/2 header"},
    {u"image/pillow-pal8os2v2.bmp"_s, "the tool reads height 0 from the OS/2 v2 header"},
    {u"image/pillow-rgb24jpeg.bmp"_s, "refused, as Qt's decoder refuses JPEG inside BMP"},
    {u"image/pillow-rgb24png.bmp"_s, "refused, as Qt's decoder refuses PNG inside BMP"},
    {u"image/pillow-zero_width.gif"_s, "width 0 is no size"},
    {u"image/small-gif.gif"_s, "refused, as Qt's decoder refuses the 14-byte GIF"},
    {u"jpeg/exiv2-issue_3455_sigma_print0x0008_empty.jpg"_s,
     "the scan header is cut short, which decoders refuse"},
};

// The manifest's escapes: \\ \t \n \r \0, \xNN and \uNNNN.
QString unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const QChar c = text[++i];
        if (c == u'x' || c == u'u') {
            const qsizetype digits = c == u'x' ? 2 : 4;
            out += QChar(char16_t(text.mid(i + 1, digits).toUInt(nullptr, 16)));
            i += digits;
        } else {
            out += c == u't' ? u'\t' : c == u'n' ? u'\n' : c == u'r' ? u'\r' : c == u'0' ? QChar(0) : c;
        }
    }
    return out;
}

QString firstValue(const QString& text) { return text.section(QChar(0), 0, 0).trimmed(); }

QString trackText(const QString& text)
{
    bool ok = false;
    const int number = text.section(u'/', 0, 0).toInt(&ok);
    return ok && number > 0 ? QString::number(number).rightJustified(2, u'0') : QString();
}

QString collapsed(const QString& text)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return QString(text).replace(blanks, u" "_s).trimmed();
}

const MetaTagOptions& options()
{
    static const MetaTagOptions value = [] {
        MetaTagOptions o;
        o.DateTimeFormat = u"yyyy:mm:dd hh:nn:ss"_s;
        o.Locale = QLocale::c();
        return o;
    }();
    return value;
}

QString exifDateText(const QString& text)
{
    const std::optional<TDateTime> date = ParseExifDate(text);
    return date ? FormatDateTime(options().DateTimeFormat, *date, options().Locale) : QString();
}

template <class Reader>
QStringList readTags(const QString& path, TMetaTagType first, TMetaTagType last)
{
    Reader reader;
    QStringList values;
    for (int tag = int(first); tag <= int(last); ++tag)
        values.append(reader.Value(TMetaTagType(tag), path, options()));
    return values;
}

enum class ReaderKind { Exif, Id3, Document, Email, Html, Avi, Size };
constexpr const char* kReaderNames[] = {"EXIF", "ID3", "document", "e-mail", "HTML", "AVI", "size"};

QStringList readValues(ReaderKind kind, const QString& path)
{
    switch (kind) {
    case ReaderKind::Exif:
        return readTags<TExifReader>(path, TMetaTagType::EXIF_Date, TMetaTagType::EXIF_Make);
    case ReaderKind::Id3:
        return readTags<TId3Reader>(path, TMetaTagType::ID3_Artist, TMetaTagType::ID3_TrackNo);
    case ReaderKind::Document:
        return readTags<TDocumentReader>(path, TMetaTagType::Document_Title,
                                         TMetaTagType::Document_NumberOfPages);
    case ReaderKind::Email:
        return readTags<TEmailReader>(path, TMetaTagType::Email_DateSent, TMetaTagType::Email_Sender);
    case ReaderKind::Html: return {collapsed(HtmlTitle(path))};
    case ReaderKind::Avi: {
        const QStringList all =
            readTags<TAviReader>(path, TMetaTagType::AVI_FramesPerSecond, TMetaTagType::AVI_Height);
        return {all[0], all[1], all[4], all[5]}; // the tools report no durations
    }
    case ReaderKind::Size:
        return readTags<TImageSizeReader>(path, TMetaTagType::Image_Width, TMetaTagType::Image_Height);
    }
    return {};
}

bool handledImage(const QString& path)
{
    static const QStringList kExtensions = {u"jpg"_s, u"jpeg"_s, u"gif"_s, u"png"_s,
                                            u"bmp"_s, u"ico"_s,  u"tif"_s, u"tiff"_s};
    return kExtensions.contains(path.section(u'.', -1).toLower())
           && !path.section(u'/', -1).startsWith(u"."_s);
}

} // namespace

class TestReaderCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void files_data();
    void files();
};

void TestReaderCorpus::files_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("reader");
    QTest::addColumn<QStringList>("expected");

    const QString folder = SharedCorpusFolder();
    if (folder.isEmpty())
        QSKIP("the shared sample files are not at hand");
    QFile manifest(folder + u"/manifest.tsv"_s);
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    const QStringList header = QString::fromUtf8(manifest.readLine()).trimmed().split(u'\t');
    while (!manifest.atEnd()) {
        const QStringList cells = QString::fromUtf8(manifest.readLine()).chopped(1).split(u'\t');
        const auto cell = [&](const char* name) {
            return unescape(cells.value(header.indexOf(QLatin1StringView(name))));
        };
        const QString file = cell("path");
        const QString path = folder + u'/' + file;
        const QString kind = cell("format");
        const auto row = [&](ReaderKind reader, const QStringList& expected) {
            if (!kKnownDifferences.contains(file))
                QTest::addRow("%s %s", kReaderNames[size_t(reader)], qPrintable(file))
                    << path << int(reader) << expected;
        };

        if (kind == u"jpeg"_s || kind == u"tiff"_s) {
            if (handledImage(path) && !file.endsWith(u".btf"_s)) {
                const QString date = kind == u"jpeg"_s ? cell("exif_date") : cell("exif_ifd0_datetime");
                row(ReaderKind::Exif,
                    {exifDateText(date), cell("exif_model").trimmed(), cell("exif_make").trimmed()});
            }
        } else if (kind == u"id3"_s) {
            const QStringList v2 = {firstValue(cell("id3v2_artist")),
                                    firstValue(cell("id3v2_title")),
                                    firstValue(cell("id3v2_album")),
                                    firstValue(cell("id3v2_year")).left(4),
                                    firstValue(cell("id3v2_genre")).section(u')', -1),
                                    trackText(firstValue(cell("id3v2_track")))};
            const QString v1Genre = cell("id3v1_genre");
            const QStringList v1 = {cell("id3v1_artist").trimmed(),
                                    cell("id3v1_title").trimmed(),
                                    cell("id3v1_album").trimmed(),
                                    cell("id3v1_year").trimmed(),
                                    v1Genre.isEmpty() ? QString() : Id3GenreName(v1Genre.toInt()),
                                    trackText(cell("id3v1_track"))};
            QStringList expected;
            for (qsizetype i = 0; i < v2.size(); ++i)
                expected.append(v2[i].isEmpty() ? v1[i] : v2[i]);
            row(ReaderKind::Id3, expected);
        } else if (kind == u"ole"_s) {
            const QString pages = cell("doc_pages");
            // Strings end at their zero byte.
            const QStringList strings = {cell("doc_title").section(QChar(0), 0, 0),
                                         cell("doc_subject").section(QChar(0), 0, 0),
                                         cell("doc_author").section(QChar(0), 0, 0)};
            // Without a page count the value is 0 when there is a summary at all.
            const bool summary = !cell("doc_codepage").isEmpty() || !strings.join(QString()).isEmpty();
            row(ReaderKind::Document, strings
                                          + QStringList{!pages.isEmpty() ? pages
                                                        : summary        ? u"0"_s
                                                                         : QString()});
        } else if (kind == u"eml"_s) {
            QDateTime sent = QDateTime::fromString(cell("eml_date_parsed"), Qt::ISODate);
            if (sent.timeSpec() == Qt::LocalTime)
                sent.setTimeSpec(Qt::UTC); // a date without a zone is taken as universal time
            const QString date =
                sent.isValid() ? FormatDateTime(
                    options().DateTimeFormat, DateTimeFromUnixTime(sent.toSecsSinceEpoch()), options().Locale)
                               : QString();
            const auto firstLine = [](const QString& raw) {
                return raw.section(u'\n', 0, 0).section(u'\r', 0, 0).trimmed();
            };
            row(ReaderKind::Email,
                {date, firstLine(cell("eml_subject_raw")), firstLine(cell("eml_from_raw"))});
        } else if (kind == u"html"_s) {
            row(ReaderKind::Html, {collapsed(cell("html_title"))});
        } else if (kind == u"avi"_s) {
            const double fps = cell("avi_fps").toDouble();
            QString rate = fps > 0 ? QString::number(fps, 'f', 3) : QString();
            while (rate.contains(u'.') && (rate.endsWith(u'0') || rate.endsWith(u'.')))
                rate.chop(1);
            row(ReaderKind::Avi, {rate, cell("avi_frames"), cell("avi_width"), cell("avi_height")});
        }
        if ((kind == u"image"_s || kind == u"jpeg"_s || kind == u"tiff"_s) && handledImage(path)) {
            const QString width = cell("image_width");
            const QString height = cell("image_height");
            const bool sized = width.toLongLong() > 0 && height.toLongLong() > 0;
            row(ReaderKind::Size, {sized ? width : QString(), sized ? height : QString()});
        }
    }
}

void TestReaderCorpus::files()
{
    QFETCH(QString, path);
    QFETCH(int, reader);
    QFETCH(QStringList, expected);
    QCOMPARE(readValues(ReaderKind(reader), path), expected);
}

QTEST_GUILESS_MAIN(TestReaderCorpus)
#include "TestReaderCorpus.moc"
