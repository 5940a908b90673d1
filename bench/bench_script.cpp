// The script engine: compiling a 200-line script, and a five-line renaming script over
// 100,000 names through the PascalScript rule, beside the same loop in Lua 5.4 (the
// interpreter lua5.4, timed inside Lua) in the same run.
#include "rules/TRulePascalScript.h"
#include "script/ScriptCompiler.h"
#include "script/ScriptHostApi.h"

#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNames = 100000;

QStringList names()
{
    QStringList list;
    list.reserve(kNames);
    for (int i = 0; i < kNames; ++i)
        list << u"Track %1 - Some Title (live).mp3"_s.arg(i, 5, 10, QChar(u'0'));
    return list;
}

// A routine-heavy script of 200 lines: declarations, loops, case and string work.
QString script200Lines()
{
    QString s = u"var Counter: Integer; Parts: TStringsArray;\n"_s;
    for (int r = 0; r < 12; ++r) {
        s += u"function Step%1(const S: WideString; N: Integer): WideString;\n"
             "var I, P: Integer; T: WideString;\n"
             "begin\n"
             "  T := '';\n"
             "  for I := 1 to Length(S) do\n"
             "    case S[I] of\n"
             "      'a'..'z': T := T + WideUpperCase(S[I]);\n"
             "      '0'..'9': T := T + IntToStr(N mod 10);\n"
             "    else T := T + S[I];\n"
             "    end;\n"
             "  P := Pos('.', T);\n"
             "  if (P > 0) and (N > %1) then T := Copy(T, 1, P - 1) + '_' + IntToStr(N) + Copy(T, P, "
             "Length(T));\n"
             "  Result := T;\n"
             "end;\n"_s.arg(r);
    }
    s += u"begin\n"_s;
    while (s.count(u'\n') < 199)
        s += u"  Counter := Counter + 1; FileName := Step%1(FileName, Counter);\n"_s.arg(s.count(u'\n') % 12);
    s += u"end.\n"_s;
    return s;
}

void BM_Compile200Lines(benchmark::State& state)
{
    const QString source = script200Lines();
    for (auto _ : state) {
        script::ScriptCompiler compiler;
        compiler.setUnitHook(
            [](script::ScriptCompiler& c, const QString&) { return script::declareHostApi(c); });
        if (!compiler.compile(source))
            state.SkipWithError(qPrintable(compiler.messages().front().oneLine()));
        benchmark::DoNotOptimize(compiler.program());
    }
    state.counters["lines"] = double(source.count(u'\n'));
}
BENCHMARK(BM_Compile200Lines)->Unit(benchmark::kMillisecond);

const QString kRenameScript = uR"(var N, P: Integer;
begin
  N := N + 1;
  P := Pos('.', FileName);
  FileName := UpperCase(Copy(FileName, 1, P - 1)) + '_' + IntToStr(N) + Copy(FileName, P, Length(FileName));
end.)"_s;

void BM_RenameScript(benchmark::State& state)
{
    const QStringList input = names();
    TRulePascalScript rule;
    rule.Source = kRenameScript;
    for (auto _ : state) {
        rule.Prepare();
        for (const QString& n : input) {
            QString name = n;
            rule.Apply(name, QString());
            benchmark::DoNotOptimize(name);
        }
    }
    state.counters["names/s"] =
        benchmark::Counter(double(kNames) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenameScript)->Unit(benchmark::kMillisecond);

const char* const kLuaLoop = R"(
local names = {}
for i = 0, 99999 do names[#names + 1] = string.format("Track %05d - Some Title (live).mp3", i) end
local best = math.huge
for round = 1, 5 do
  local t = os.clock()
  local n = 0
  for i = 1, #names do
    local name = names[i]
    n = n + 1
    local p = string.find(name, ".", 1, true)
    name = string.upper(string.sub(name, 1, p - 1)) .. "_" .. tostring(n) .. string.sub(name, p)
  end
  best = math.min(best, os.clock() - t)
end
print(best)
)";

// The same loop in Lua: the best of five rounds, as Lua's own clock measures it.
void BM_RenameLoopInLua(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        QProcess lua;
        lua.start(u"lua5.4"_s, {u"-e"_s, QString::fromUtf8(kLuaLoop)});
        if (!lua.waitForFinished(120000) || lua.exitCode() != 0) {
            state.SkipWithError("lua5.4 did not run (Debian package lua5.4)");
            return;
        }
        seconds = lua.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["names/s"] = seconds > 0 ? double(kNames) / seconds : 0;
}
BENCHMARK(BM_RenameLoopInLua)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
