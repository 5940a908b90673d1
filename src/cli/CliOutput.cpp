#include "cli/CliOutput.h"

#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

QString StateName(TRenFileState state)
{
    switch (state) {
    case rsNone: return u"none"_s;
    case rsRenamed: return u"renamed"_s;
    case rsRenameFailed: return u"failed"_s;
    case rsValid: return u"valid"_s;
    case rsInvalidName: return u"invalid-name"_s;
    case rsTargetExists: return u"target-exists"_s;
    case rsPathTooLong: return u"path-too-long"_s;
    case rsDuplicate: return u"duplicate"_s;
    }
    return u"none"_s;
}

} // namespace

QByteArray EscapeField(const QByteArray& field)
{
    QByteArray escaped;
    escaped.reserve(field.size());
    for (const char c : field) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\\': escaped += "\\\\"; break;
        case '\0': escaped += "\\0"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

QByteArray FormatEntries(const TRenFiles& files, CliFormat format)
{
    if (format == CliFormat::Json) {
        QJsonArray entries;
        for (const auto& entry : files) {
            entries.append(QJsonObject{{u"path"_s, entry->GetFullPath()},
                                       {u"newName"_s, entry->GetNewName()},
                                       {u"state"_s, StateName(entry->State)}});
        }
        return QJsonDocument(entries).toJson(QJsonDocument::Indented);
    }
    QByteArray text;
    for (const auto& entry : files) {
        // Paths go out as their bytes on disk, so a script can use them as they are.
        text += EscapeField(EncodeFileName(entry->GetFullPath()));
        text += '\t';
        text += EscapeField(EncodeFileName(entry->GetNewName()));
        text += '\t';
        text += StateName(entry->State).toLatin1();
        text += '\n';
    }
    return text;
}
