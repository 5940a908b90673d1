// The JSON output is streamed entry by entry; it must stay the bytes that Qt's JSON
// writer makes of the same entries, whatever the names hold.
#include "cli/CliOutput.h"
#include "core/TRenFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Written(const TRenFiles& files, CliFormat format)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&text, &size);
    WriteEntries(memory, files, format);
    std::fclose(memory);
    const QByteArray written(text, qsizetype(size));
    std::free(text);
    return written;
}

QByteArray QtJson(const TRenFiles& files)
{
    const QStringList states = {u"none"_s,         u"renamed"_s,       u"failed"_s,        u"valid"_s,
                                u"invalid-name"_s, u"target-exists"_s, u"path-too-long"_s, u"duplicate"_s};
    QJsonArray entries;
    for (const auto& entry : files)
        entries.append(QJsonObject{{u"path"_s, entry->GetFullPath()},
                                   {u"newName"_s, entry->GetNewName()},
                                   {u"state"_s, states[int(entry->State)]}});
    return QJsonDocument(entries).toJson(QJsonDocument::Indented);
}

/// Code units that JSON escapes or encodes in every way: quotes, backslashes, control
/// characters, DEL, two- and three-byte characters, the file-name escapes, a pair and
/// surrogates without their pair.
QString RandomText(QRandomGenerator& random)
{
    static const char16_t kUnits[] = {u'a',   u'Z',   u'.',   u' ',   u'"',   u'\\',  u'/',  u'\b', u'\f',
                                      u'\n',  u'\r',  u'\t',  0x01,   0x1F,   0x7F,   0x80,  0x7FF, 0x800,
                                      0x0416, 0xF7FF, 0xFFFF, 0xD83D, 0xDE00, 0xDBFF, 0xDC00};
    QString text;
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i)
        text.append(QChar(kUnits[random.bounded(int(std::size(kUnits)))]));
    return text;
}

} // namespace

class TestCliOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jsonIsWhatQtWrites();
};

void TestCliOutput::jsonIsWhatQtWrites()
{
    TRenFiles none;
    QCOMPARE(Written(none, CliFormat::Json), QtJson(none));

    QRandomGenerator random(27);
    for (int round = 0; round < 50; ++round) {
        TRenFiles files;
        const int count = 1 + random.bounded(40);
        QString folder = u"/"_s;
        for (int i = 0; i < count; ++i) {
            if (random.bounded(4) == 0)
                folder = u"/"_s + RandomText(random) + u"/"_s;
            TRenFile* entry = files.AddFile(folder, RandomText(random) + u"x"_s, ItemStat{});
            entry->SetNewName(RandomText(random));
            entry->State = TRenFileState(random.bounded(int(rsDuplicate) + 1));
        }
        QCOMPARE(Written(files, CliFormat::Json), QtJson(files));
    }
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "TestCliOutput.moc"
