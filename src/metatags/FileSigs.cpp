#include "metatags/FileSigs.h"

#include "util/FileReader.h"
#include "util/LocaleText.h"

namespace {

constexpr TFileSigRecord sig(const char* pattern, const char* extension, const char* description)
{
    return {QLatin1StringView(pattern), QLatin1StringView(extension), QLatin1StringView(description)};
}

} // namespace

const std::array<TFileSigRecord, 68> FileSigs = {
    sig("00000002FFFFFFFFFFFFFFFF0000000000000000000000000000000000000000000000000000000000000000000000",
        "MAC", "MacPaint Bitmap Graphic"),
    sig("24464C3240282329205350535320444154412046494C45", "SAV", "SPSS Data"),
    sig("4C0000000114020000000000C000000000000046", "LNK", "Windows Shortcut"),
    sig("000100005374616E64617264204A6574204442", "MDB", "Microsoft Access Database"),
    sig("0006156100000002000004D200001000", "DB", "Netscape Navigator (v4) database file"),
    sig("52494646????????43444441666D7420", "CDA", "Compact Disc Digital Audio (CD-DA)"),
    sig("52494646????????415649204C495354", "AVI", "Windows Audio Video Interleave"),
    sig("52494646????????524D494464617461", "RMI", "Windows Musical Instrument Digital Interface"),
    sig("52494646????????57415645666D7420", "WAV", "Waveform Audio"),
    sig("89504E470D0A1A0A0000000D49484452", "PNG", "Portable Network Graphics"),
    sig("50532D58204558450000000000000000", "EXE", "Playstation Executable"),
    sig("3026B2758E66CF11A6D900AA0062CE6C", "WMA|WMV", "Windows Media File"),
    sig("??BE000000AB0000000000000000", "WRI", "Microsoft Write Document"),
    sig("0000000020000000FFFF0000FFFF", "RES", "Resource File"),
    sig("0000020006040600080000000000", "WK1", "1-2-3 Spreadsheet"),
    sig("38425053000100000000000000", "PSD", "Photoshop Image"),
    sig("414F4C204665656462616720", "BAG", "AOL Instant Messenger Buddy List"),
    sig("52494646????????41434F4E", "ANI", "Windows Animated Cursor"),
    sig("110000005343410F000000", "PF", "Windows Prefetch"),
    sig("4D54686400000006000100", "MID", "Musical Instrument Digital Interface (MIDI)"),
    sig("504B0304140008000800", "JAR", "Java Archive"),
    sig("2E524D460000001200", "RM", "RealMedia Streaming Media"),
    sig("67696D702078636620", "GZ", "GIMP Image"),
    sig("D0CF11E0A1B11AE1", "DOC|PPT|XLS", "Microsoft Office Document"),
    sig("5245474544495434", "REG", "Windows Registry Data"),
    sig("300000004C664C65", "EVT", "Windows NT/2000 Event Viewer Log"),
    sig("4D53434600000000", "CAB", "Microsoft Cabinet File"),
    sig("????????6D6F6F76", "MOV", "QuickTime Movie"),
    sig("FF4B455942202020", "SYS", "Keyboard Driver"),
    sig("255044462D312E", "PDF", "Adobe Portable Document Format"),
    sig("526172211A0700", "RAR", "WinRAR Compressed Archive"),
    sig("000001BA210001", "MPG", "MPEG 1 System Stream"),
    sig("377ABCAF271C", "7Z", "7-Zip Compressed Archive"),
    sig("AC9EBD8F0000", "QDF", "Quicken Data"),
    sig("D7CDC69A0000", "WMF", "Windows Metafile"),
    sig("010009000003", "WMF", "Windows 3.x Metafile"),
    sig("4A4152435300", "JAR", "JARCS Compressed Archive"),
    sig("7B5C727466", "RTF", "Rich Text Format File"),
    sig("000001BA44", "MPG", "ProgDVBR MPEG2 Video"),
    sig("464F524D00", "AIFF", "Audio Interchange File"),
    sig("DF0000?F", "DCU", "Delphi Compiled Unit"),
    sig("00000100", "ICO", "Windows Icon"),
    sig("01000000", "EMF", "Extended (Enhanced) Windows Metafile Format"),
    sig("CFAD12FE", "DBX", "Outlook Express E-mail Folder"),
    sig("47494638", "GIF", "Graphic Interchange Format"),
    sig("49492A00", "TIF", "Tagged Image Format"),
    sig("4D4D002A", "TIF", "Tagged Image Format"),
    sig("00000200", "CUR", "Windows Cursor"),
    sig("C5D0D3C6", "EPS", "Encapsulated PostScript"),
    sig("3F5F0300", "HLP", "Windows Help File"),
    sig("49536328", "CAB", "Install Shield v5.x or 6.x Compressed File"),
    sig("504B0304", "ZIP", "ZIP Compressed Archive"),
    sig("E3828596", "PWL", "Windows Password List"),
    sig("EDABEEDB", "RPM", "RedHat Package Manager"),
    sig("50533244", "SYS", "PlayStation 2 Icon"),
    sig("FF575043", "WPD", "WordPerfect Document"),
    sig("465753", "SWF", "Macromedia Flash Format"),
    sig("435753", "SWF", "Shockwave Flash (v5+)"),
    sig("464C56", "SWF", "Flash Video"),
    sig("FFFB30", "MP3", "MPEG Audio Stream Layer III"),
    sig("494433", "MP3", "MPEG/MP3 Audio"),
    sig("FFD8FF", "JPG", "JPEG/JIFF Image"),
    sig("1F8B08", "GZ", "Gzip Compressed Archive"),
    sig("1F9D90", "Z", "UNIX Compressed Archive"),
    sig("4D5A", "EXE|COM|DLL|DRV|SYS|OCX|CPL|SCR|VXD", "Windows Executable"),
    sig("424D", "BMP", "Windows OS/2 Bitmap Graphics"),
    sig("9501", "SKR", "PGP Private Keyring"),
    sig("9901", "PKR", "PGP Public Keyring"),
};

const qsizetype PrefixLength = 2 * FileSigs.front().Pattern.size();

namespace {

/// Compares digit by digit, as if the bytes were written out in hex: "?" is any half byte.
bool matches(QLatin1StringView pattern, const QByteArray& prefix)
{
    if (pattern.size() > 2 * prefix.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char digit = pattern.at(i).toLatin1();
        if (digit == '?')
            continue;
        const auto byte = static_cast<unsigned char>(prefix.at(i / 2));
        const int half = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (half != HexDigitValue(QLatin1Char(digit)))
            return false;
    }
    return true;
}

QString lowerExtension(const TFileSigRecord& record) { return QString(record.Extension).toLower(); }

} // namespace

bool DetectFileSig(const QString& filePath, TFileSigRecord& record)
{
    FileReader file(filePath);
    file.throwUnlessOpen();
    const QByteArray prefix = file.read(PrefixLength);
    for (const TFileSigRecord& candidate : FileSigs) {
        if (matches(candidate.Pattern, prefix)) {
            record = candidate;
            return true;
        }
    }
    return false;
}

QString FileSigExtension(const QString& filePath)
{
    TFileSigRecord record{};
    return DetectFileSig(filePath, record) ? lowerExtension(record) : QString();
}

QString FileSigDescription(const QString& filePath)
{
    TFileSigRecord record{};
    return DetectFileSig(filePath, record) ? QString(record.Description) : QString();
}

QString TFileSigReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    if (!m_detected) {
        m_matched = DetectFileSig(filePath, m_record);
        m_detected = true;
    }
    if (!m_matched)
        return QString();
    return tag == TMetaTagType::FileSig_Extension ? lowerExtension(m_record) : QString(m_record.Description);
}
