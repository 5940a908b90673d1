#include "RuleConfigChecks.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

bool ConfigRoundTripHolds(TRule& rule)
{
    const std::unique_ptr<TRule> copy = rule.Create();
    if (!copy->SetConfig(rule.GetConfig()))
        return false;
    const bool same = copy->GetConfig() == rule.GetConfig() && copy->GetStatement() == rule.GetStatement();
    if (!same)
        qWarning("round trip: %s -> %s", qPrintable(rule.GetConfig()), qPrintable(copy->GetConfig()));
    return same;
}

namespace {

QString randomValue(QRandomGenerator& random)
{
    static const QString kPieces[] = {
        u"%"_s,           u"%4"_s,     u"%zz"_s, u"%FF"_s,           u"%C3"_s,
        u"%0D%0A"_s,      u"+"_s,      u"-1"_s,  u"%2D2147483648"_s, u"2147483647"_s,
        u"99999999999"_s, u"1"_s,      u"0"_s,   u"true"_s,          u"%3D"_s,
        u"%5B"_s,         u"%28%3F"_s, u"%24"_s, u"%5C"_s,           u"a"_s};
    QString value;
    const int count = random.bounded(6);
    for (int i = 0; i < count; ++i)
        value += kPieces[random.bounded(int(std::size(kPieces)))];
    return value;
}

QString randomCodeUnits(QRandomGenerator& random)
{
    QString text(random.bounded(40), Qt::Uninitialized);
    for (QChar& c : text)
        c = QChar(static_cast<char16_t>(random.bounded(random.bounded(2) ? 0x80 : 0x10000)));
    return text;
}

} // namespace

void FeedRandomConfigs(TRule& rule, const QStringList& keys)
{
    QRandomGenerator random(20261224);
    const QStringList names = {u"a.txt"_s, QString(), u"ЖАБА.mp3"_s, u"dir/x y.tar.gz"_s, u".hidden"_s};
    for (int round = 0; round < 2000; ++round) {
        QString config;
        if (round % 4 == 0) {
            config = randomCodeUnits(random);
        } else {
            const int items = random.bounded(keys.size() + 2);
            for (int i = 0; i < items; ++i) {
                if (!config.isEmpty() || random.bounded(8) == 0)
                    config += random.bounded(8) == 0 ? u":"_s : u";"_s;
                config += keys.at(random.bounded(int(keys.size()))).toUpper() % u':' % randomValue(random);
            }
        }
        rule.SetConfig(config);
        rule.GetStatement();
        rule.GetConfig();
        rule.Prepare();
        for (QString name : names)
            rule.Apply(name, u"/tmp/folder/"_s + name);
    }
}
