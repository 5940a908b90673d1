// A chain of every rule type of the preview pass (all but the script rule) over
// 100,000 realistic names: names per second.
#include "rules/ConfigStrings.h"
#include "rules/RuleRegistry.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNames = 100000;

// Camera files, music tracks and office documents, Latin and Cyrillic, with the
// brackets, separators and version numbers the rules are made for.
QStringList realisticNames()
{
    const QStringList artists = {u"Queen"_s, u"Кино"_s, u"Daft Punk"_s, u"ДДТ"_s, u"The Beatles"_s};
    const QStringList titles = {u"Bohemian Rhapsody"_s, u"Группа крови"_s, u"one more time"_s,
                                u"Что такое осень"_s, u"let_it_be"_s};
    const QStringList extras = {u"live"_s, u"remastered"_s, u"HD"_s, u"Копия"_s, u"feat. Guest"_s};
    QRandomGenerator random(42);
    QStringList names;
    names.reserve(kNames);
    for (int i = 0; i < kNames; ++i) {
        const int n = int(random.bounded(100000));
        const auto pick = [&](const QStringList& list) { return list[random.bounded(list.size())]; };
        switch (i % 6) {
        case 0:
            names << u"IMG_2023%1_%2.JPG"_s.arg(n % 1231, 4, 10, QChar(u'0')).arg(n, 6, 10, QChar(u'0'));
            break;
        case 1: names << u"DSC%1.jpg"_s.arg(n, 5, 10, QChar(u'0')); break;
        case 2:
            names << u"%1 - %2 - %3 (%4).mp3"_s.arg(n % 20 + 1, 2, 10, QChar(u'0'))
                         .arg(pick(artists), pick(titles), pick(extras));
            break;
        case 3: names << u"Отчёт за %1 год v1.%2.3 [черновик].docx"_s.arg(2000 + n % 24).arg(n % 9); break;
        case 4: names << u"my.file_name.final(%1) copy.txt"_s.arg(n % 7); break;
        default: names << u"Report%20Q%1 {draft} - %2.pdf"_s.arg(n % 4 + 1).arg(pick(titles)); break;
        }
    }
    return names;
}

struct Setting
{
    QString key;
    QString value;
};

std::unique_ptr<TRule> makeRule(QStringView type, std::initializer_list<Setting> settings)
{
    TRule* prototype = FindRuleType(RuleRegistry(), type);
    if (!prototype)
        return nullptr;
    QString config;
    for (const Setting& setting : settings)
        WriteConfigString(config, setting.key, setting.value);
    std::unique_ptr<TRule> rule = prototype->Create();
    rule->SetConfig(config);
    return rule;
}

TRules ruleChain()
{
    TRules chain;
    const auto add = [&](QStringView type, std::initializer_list<Setting> settings) {
        if (std::unique_ptr<TRule> rule = makeRule(type, settings))
            chain.push_back(std::move(rule));
    };
    add(u"UserInput", {{u"Input"_s, u"First\rSecond\rThird"_s}, {u"LeaveOriginalExtension"_s, u"1"_s}});
    add(u"CleanUp", {{u"BracketsRound"_s, u"1"_s},
                     {u"BracketsSquare"_s, u"1"_s},
                     {u"BracketsCurvy"_s, u"1"_s},
                     {u"SpacesDot"_s, u"1"_s},
                     {u"SpacesUnderscore"_s, u"1"_s},
                     {u"SpacesWeb"_s, u"1"_s},
                     {u"SpacesSkipVersions"_s, u"1"_s},
                     {u"SpacesFix"_s, u"1"_s},
                     {u"SkipExtension"_s, u"1"_s}});
    add(u"Remove", {{u"Text"_s, u" copy*|*Копия"_s}, {u"Which"_s, u"3"_s}, {u"SkipExtension"_s, u"1"_s}});
    add(u"Replace", {{u"TextWhat"_s, u"feat.*|*&"_s},
                     {u"TextWith"_s, u"ft.*|*and"_s},
                     {u"Which"_s, u"3"_s},
                     {u"SkipExtension"_s, u"1"_s}});
    add(u"Strip",
        {{u"CheckUserDefined"_s, u"1"_s}, {u"TextUserDefined"_s, u"!?#ё"_s}, {u"SkipExtension"_s, u"1"_s}});
    add(u"Translit",
        {{u"Alphabet"_s, u"а=a\r\nб=b\r\nв=v\r\nг=g\r\nд=d\r\nе=e\r\nж=zh\r\nз=z\r\nи=i\r\nк=k\r\n"
                         u"л=l\r\nм=m\r\nн=n\r\nо=o\r\nп=p\r\nр=r\r\nс=s\r\nт=t\r\nу=u\r\nч=ch\r\n"_s},
         {u"Direction"_s, u"1"_s},
         {u"SkipExtension"_s, u"1"_s}});
    add(u"RegEx", {{u"Expression"_s, u"(\\d{4})(\\d{2})(\\d{2})"_s},
                   {u"Replace"_s, u"$1-$2-$3"_s},
                   {u"SkipExtension"_s, u"1"_s}});
    add(u"Delete", {{u"From"_s, u"2"_s},
                    {u"Until"_s, u"2"_s},
                    {u"FromDelimiter"_s, u"~"_s},
                    {u"SkipExtension"_s, u"1"_s}});
    add(u"Case", {{u"What"_s, u"3"_s},
                  {u"SkipExtension"_s, u"1"_s},
                  {u"ExtensionAlwaysLowerCase"_s, u"1"_s},
                  {u"ForceCase"_s, u"1"_s},
                  {u"FragmentsText"_s, u"HD DVD Q1"_s}});
    add(u"Insert", {{u"Text"_s, u"_"_s}, {u"Where"_s, u"5"_s}, {u"InsertAfterText"_s, u" - "_s}});
    add(u"Serialize", {{u"Type"_s, u"1"_s},
                       {u"Where"_s, u"3"_s},
                       {u"Index"_s, u"1"_s},
                       {u"Step"_s, u"1"_s},
                       {u"PadToLength"_s, u"1"_s},
                       {u"PadToLengthValue"_s, u"6"_s}});
    add(u"Extension", {{u"Extension"_s, u"bak"_s}, {u"Append"_s, u"1"_s}});
    return chain;
}

void BM_RuleChain(benchmark::State& state)
{
    const QStringList names = realisticNames();
    TRules chain = ruleChain();
    state.counters["rules"] = double(chain.size());
    for (auto _ : state) {
        for (const auto& rule : chain)
            rule->Prepare();
        for (const QString& original : names) {
            QString name = original;
            for (const auto& rule : chain)
                rule->Apply(name, QString());
            benchmark::DoNotOptimize(name);
        }
    }
    state.counters["names/s"] =
        benchmark::Counter(double(kNames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RuleChain)->Unit(benchmark::kMillisecond);

// One rule of the chain alone over the same names, to see where the time goes.
void BM_OneRule(benchmark::State& state)
{
    const QStringList names = realisticNames();
    TRules chain = ruleChain();
    TRule& rule = *chain.at(size_t(state.range(0)));
    state.SetLabel(rule.Name.toStdString());
    for (auto _ : state) {
        rule.Prepare();
        for (const QString& original : names) {
            QString name = original;
            rule.Apply(name, QString());
            benchmark::DoNotOptimize(name);
        }
    }
    state.counters["names/s"] =
        benchmark::Counter(double(kNames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OneRule)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
