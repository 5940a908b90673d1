#include "app/DesktopFiles.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"

#include <QList>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void failedToCreate(const QString& path)
{
    throw MorvaneError(u"Failed to create key %1"_s.arg(path));
}

QString readTextOrEmpty(const QString& path)
{
    return WideFileExists(path) ? QString::fromUtf8(FileReadContent(path)) : QString();
}

struct Span
{
    qsizetype begin;
    qsizetype end;
};

// Where the <action> elements of that unique id stand in the text; nothing when the text is
// not a well-formed action list.
std::optional<QList<Span>> thunarActionSpans(const QString& text, const QString& uniqueId)
{
    QList<Span> spans;
    QXmlStreamReader reader(text);
    qsizetype begin = -1;
    bool ours = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"action"_s
            && reader.qualifiedName() == u"action"_s) {
            begin = text.lastIndexOf(u"<action"_s, reader.characterOffset() - 1);
            ours = false;
        } else if (reader.isStartElement() && reader.name() == u"unique-id"_s && begin >= 0) {
            ours = reader.readElementText().trimmed() == uniqueId;
        } else if (reader.isEndElement() && reader.name() == u"action"_s && begin >= 0) {
            qsizetype end = reader.characterOffset();
            if (end < text.size() && text[end] == u'\n')
                ++end;
            if (ours)
                spans.append({begin, end});
            begin = -1;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return spans;
}

QString systemThunarActions()
{
    // The user's own list is the first place searched, and it is missing here.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
    for (const QString& folder : folders) {
        const QString file = folder + u"/Thunar/uca.xml"_s;
        if (WideFileExists(file))
            return QString::fromUtf8(FileReadContent(file));
    }
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n"_s;
}

} // namespace

QString KeyFileEscaped(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        escaped += c == u'\\'   ? u"\\\\"_s
                   : c == u'\n' ? u"\\n"_s
                   : c == u'\t' ? u"\\t"_s
                   : c == u'\r' ? u"\\r"_s
                                : QString(c);
    }
    // Readers drop blanks at the start of a value.
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, u"\\s"_s);
    return escaped;
}

QString FieldCodesEscaped(const QString& text) { return QString(text).replace(u"%"_s, u"%%"_s); }

QString DesktopExecQuoted(const QString& argument)
{
    QString quoted = u"\""_s;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // The string escapes of entry values apply first when the entry is read, so they go on last.
    return KeyFileEscaped(FieldCodesEscaped(quoted));
}

QString ShellQuoted(const QString& argument)
{
    return u'\'' + QString(argument).replace(u"'"_s, u"'\\''"_s) + u'\'';
}

void WriteOwnFile(const QString& path, const QByteArray& content, FileMode mode)
{
    const QByteArray name = EncodeFileName(path);
    if (!WideForceDirectories(WideExtractFileDir(path)) || !FileReplaceContent(path, content))
        failedToCreate(path);
    if (mode == FileMode::Executable && chmod(name.constData(), 0755) != 0)
        failedToCreate(path);
}

void SetDefaultApplication(const QString& mimeAppsList, const QString& mimeType, const QString& desktopId)
{
    const QString group = u"[Default Applications]"_s;
    QStringList lines = readTextOrEmpty(mimeAppsList).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype groupLine = -1;
    qsizetype groupEnd = lines.size();
    qsizetype keyLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            if (groupLine >= 0 && groupEnd == lines.size())
                groupEnd = i;
            if (line == group && groupLine < 0)
                groupLine = i;
            continue;
        }
        if (groupLine >= 0 && groupEnd == lines.size() && keyLine < 0
            && line.section(u'=', 0, 0).trimmed() == mimeType && line.contains(u'='))
            keyLine = i;
    }

    const QString entry = mimeType + u'=' + desktopId + u';';
    if (desktopId.isEmpty()) {
        if (keyLine < 0)
            return;
        lines.removeAt(keyLine);
    } else if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (groupLine >= 0) {
        qsizetype at = groupEnd;
        while (at > groupLine + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(group);
        lines.append(entry);
    }
    WriteOwnFile(mimeAppsList, (lines.join(u'\n') + u'\n').toUtf8());
}

bool HasThunarAction(const QString& actionsFile, const QString& uniqueId)
{
    try {
        const std::optional<QList<Span>> spans = thunarActionSpans(readTextOrEmpty(actionsFile), uniqueId);
        return spans && !spans->isEmpty();
    } catch (const MorvaneError&) {
        return false;
    }
}

void PutThunarAction(const QString& actionsFile, const QString& uniqueId, const QString& actionXml)
{
    QString text =
        WideFileExists(actionsFile) ? QString::fromUtf8(FileReadContent(actionsFile)) : systemThunarActions();
    const std::optional<QList<Span>> spans = thunarActionSpans(text, uniqueId);
    if (!spans)
        failedToCreate(actionsFile);
    if (actionXml.isEmpty() && spans->isEmpty())
        return;
    for (auto span = spans->crbegin(); span != spans->crend(); ++span)
        text.remove(span->begin, span->end - span->begin);
    if (!actionXml.isEmpty()) {
        const qsizetype close = text.lastIndexOf(u"</actions>"_s);
        if (close >= 0)
            text.insert(close, actionXml);
        else if (const qsizetype empty = text.lastIndexOf(u"<actions/>"_s); empty >= 0)
            text.replace(empty, 10, u"<actions>\n"_s + actionXml + u"</actions>"_s);
        else
            failedToCreate(actionsFile);
    }
    WriteOwnFile(actionsFile, text.toUtf8());
}
