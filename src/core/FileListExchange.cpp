#include "core/FileListExchange.h"

#include "core/TRenFiles.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <QByteArrayView>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace {

bool HasExtension(const QString& fileName, const QString& ext)
{
    return WideExtractFileExt(fileName).compare(ext, Qt::CaseInsensitive) == 0;
}

/// Empty for text that is not valid UTF-8.
QString DecodeUtf8Field(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

/// Raises for a field that would be split into other fields or lines on reading.
void CheckField(const QString& field, char separator)
{
    if (field.contains(QLatin1Char(separator)) || field.contains(u'\r') || field.contains(u'\n'))
        throw MorvaneError(u"\"%1\" holds %2 or a line break and would not read back from the list"_s.arg(
            field, separator == '\t' ? u"a tab"_s : u"a comma"_s));
}

QString SecondField(const TRenFile& entry, TExportMode mode)
{
    return mode == TExportMode::NewNames ? entry.GetNewName() : entry.GetUndoPath();
}

} // namespace

QString ListFileNameForFilter(const QString& fileName, TListFilter filter)
{
    const QString ext = filter == TListFilter::Csv ? u".csv"_s : u".txt"_s;
    return HasExtension(fileName, ext) ? fileName : fileName + ext;
}

char ListSeparator(const QString& fileName)
{
    return HasExtension(fileName, u".txt"_s) ? '\t' : ',';
}

void ExportFileList(const TRenFiles& files, const QString& fileName, TExportMode mode)
{
    const char separator = ListSeparator(fileName);
    QByteArray content;
    for (const auto& entry : files) {
        const QString path = entry->GetFullPath();
        const QString second = SecondField(*entry, mode);
        CheckField(path, separator);
        CheckField(second, separator);
        content += path.toUtf8();
        content += separator;
        content += second.toUtf8();
        content += "\r\n";
    }
    FileWriteContent(fileName, content);
}

void CheckUndoListFields(const TRenFiles& files, const QString& fileName)
{
    const char separator = ListSeparator(fileName);
    for (const auto& entry : files) {
        CheckField(entry->GetFullPath(), separator);
        CheckField(entry->GetUndoPath(), separator);
        if (entry->Marked)
            CheckField(entry->MakeAbsolute(entry->GetNewName()), separator);
    }
}

void ImportFileList(TRenFiles& files, const QString& fileName)
{
    const char separator = ListSeparator(fileName);
    const QByteArray content = FileReadContent(fileName);
    files.Clear();
    const QByteArrayView text(content);
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype first = line.indexOf(separator);
        if (first < 0)
            continue;
        qsizetype second = line.indexOf(separator, first + 1);
        if (second < 0)
            second = line.size();
        TRenFile* entry = files.AddFile(DecodeUtf8Field(line.first(first)));
        entry->SetNewName(DecodeUtf8Field(line.sliced(first + 1, second - first - 1)));
    }
}
