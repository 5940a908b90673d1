#include "rules/TRuleSerialize.h"

#include "util/Paths.h"
#include "util/WideStrings.h"

#include <QElapsedTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// After this long without a new random number, numbers may repeat for the rest of the pass.
constexpr qint64 kUniqueSearchMs = 500;

// The editor never offers more digits than this; a hand-made Config string asking for
// millions would otherwise stall every pass building numbers no file name can hold.
constexpr int kMaxDigits = 260;

// True when `used` holds every number of `length` digits.
bool allNumbersUsed(int length, qsizetype used)
{
    qsizetype possible = 1;
    for (int i = 0; i < length; ++i) {
        if (possible > used)
            return false;
        possible *= 10;
    }
    return possible <= used;
}

constexpr ConfigEnumName kTypeNames[] = {
    {0, u"None"},
    {1, u"Incremental"},
    {2, u"Random"},
};
constexpr ConfigEnumName kWhereNames[] = {
    {0, u"Nowhere"}, {1, u"Prefix"}, {2, u"Suffix"}, {3, u"SuffixBeforeExtension"}, {4, u"AtPosition"},
};

} // namespace

TRuleSerialize::TRuleSerialize()
    : TRuleWithConfigKeys(u"Serialize"_s,
                          u"Use this rule to serialize the filenames (add incremented numbers)."_s)
{
}

QString TRuleSerialize::GetStatement()
{
    QString statement;
    if (Type == SerializeType::Incremental) {
        statement =
            u"Serialize Incremental from "_s % QString::number(Index) % u" step "_s % QString::number(Step);
        if (ResetIfFolderChanges)
            statement += u" (reset index if folder changes)"_s;
    } else if (Type == SerializeType::Random) {
        statement = u"Serialize Random with length "_s % QString::number(Length);
        if (Unique)
            statement += u" (try unique)"_s;
    }
    if (PadToLength)
        statement += u" and pad to length "_s % QString::number(PadToLengthValue);
    switch (Where) {
    case SerializeWhere::Prefix: statement += u" as prefix"_s; break;
    case SerializeWhere::Suffix: statement += u" as suffix (after extension)"_s; break;
    case SerializeWhere::SuffixBeforeExtension: statement += u" as suffix (before extension)"_s; break;
    case SerializeWhere::AtPosition: statement += u" at position "_s % QString::number(Position); break;
    default: break;
    }
    return statement;
}

std::span<const ConfigKey<TRuleSerialize>> TRuleSerialize::ConfigKeys()
{
    // Type and Where are bytes: larger numbers keep their low byte.
    static constexpr ConfigKey<TRuleSerialize> keys[] = {
        ConfigKeyOf<&TRuleSerialize::Type>(u"Type", kTypeNames),
        ConfigKeyOf<&TRuleSerialize::Where>(u"Where", kWhereNames),
        ConfigKeyOf<&TRuleSerialize::Position>(u"Position"),
        ConfigKeyOf<&TRuleSerialize::Index>(u"Index"),
        ConfigKeyOf<&TRuleSerialize::Step>(u"Step"),
        ConfigKeyOf<&TRuleSerialize::ResetIfFolderChanges>(u"ResetIfFolderChanges"),
        ConfigKeyOf<&TRuleSerialize::Length>(u"Length"),
        ConfigKeyOf<&TRuleSerialize::Unique>(u"Unique"),
        ConfigKeyOf<&TRuleSerialize::PadToLength>(u"PadToLength"),
        ConfigKeyOf<&TRuleSerialize::PadToLengthValue>(u"PadToLengthValue"),
    };
    return keys;
}

bool TRuleSerialize::Prepare()
{
    m_usedNumbers.clear();
    m_unique = Unique;
    m_length = std::clamp(Length, 1, kMaxDigits);
    m_padLength = std::min(PadToLengthValue, kMaxDigits);
    m_place = TListPlace();
    // Seeded afresh so that random numbers differ from pass to pass.
    m_random.seed(QRandomGenerator::global()->generate());
    return true;
}

void TRuleSerialize::Apply(QString& name, const QString& path)
{
    if (Type == SerializeType::Incremental)
        place(name, incrementalText(path));
    else if (Type == SerializeType::Random)
        place(name, randomText());
}

QString TRuleSerialize::incrementalText(const QString& path)
{
    // Folder identity follows the file system, so folders differing in case differ.
    if (ResetIfFolderChanges)
        m_place.EnterFolder(WideExtractFileDir(path));
    // The counter wraps as 32 bits do, however many entries came before.
    const qsizetype steps = ResetIfFolderChanges ? m_place.sinceFolderChange : m_place.marked;
    const int counter = static_cast<int>(static_cast<quint32>(Index)
                                         + static_cast<quint32>(Step) * static_cast<quint32>(steps));
    m_place.Pass();
    return padded(QString::number(counter));
}

QString TRuleSerialize::randomText()
{
    if (!m_unique)
        return drawRandomText();

    QElapsedTimer timer;
    timer.start();
    QString text = drawRandomText();
    while (m_usedNumbers.contains(text)) {
        if (timer.elapsed() > kUniqueSearchMs) {
            m_unique = false;
            break;
        }
        text = drawRandomText();
    }
    m_usedNumbers.insert(text);
    if (m_unique && allNumbersUsed(m_length, m_usedNumbers.size()))
        m_unique = false;
    return text;
}

QString TRuleSerialize::drawRandomText()
{
    QString digits(m_length, Qt::Uninitialized);
    for (QChar& digit : digits)
        digit = QChar(u'0' + m_random.bounded(10));
    return padded(std::move(digits));
}

QString TRuleSerialize::padded(QString text) const
{
    // Zeros go in front of a minus sign too: -5 padded to 3 reads 0-5.
    return PadToLength ? WidePadLeft(text, u'0', m_padLength) : text;
}

void TRuleSerialize::place(QString& name, const QString& text) const
{
    switch (Where) {
    case SerializeWhere::Prefix: name.prepend(text); break;
    case SerializeWhere::Suffix: name.append(text); break;
    case SerializeWhere::SuffixBeforeExtension: name.insert(ExtensionStartOrEnd(name), text); break;
    case SerializeWhere::AtPosition:
        name.insert(std::clamp<qsizetype>(qsizetype(Position) - 1, 0, name.size()), text);
        break;
    default: break;
    }
}
