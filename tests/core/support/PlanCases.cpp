#include "PlanCases.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

void AddRow(const char* name, const QStringList& files, const QStringList& folders,
            const QStringList& renames, const QStringList& expected)
{
    QTest::newRow(name) << files << folders << renames << expected;
}

/// n numbered files each moved by step (+1 or -1).
void AddShift(const char* name, int n, int step)
{
    QStringList files;
    QStringList renames;
    QStringList expected;
    for (int i = 1; i <= n; ++i) {
        files << QString::number(i);
        renames << u"%1>%2"_s.arg(i).arg(i + step);
        expected << u"%1<-%2"_s.arg(i + step).arg(i);
    }
    AddRow(name, files, {}, renames, expected);
}

/// n files in cycles of length: each takes the next one's name, the last of a cycle
/// the first's (a shorter last cycle too).
void AddCycles(const char* name, int n, int length)
{
    QStringList files;
    QStringList renames;
    QStringList expected;
    for (int i = 0; i < n; ++i) {
        const int first = i / length * length;
        const int size = std::min(length, n - first);
        const int next = first + (i - first + 1) % size;
        files << u"f%1"_s.arg(i);
        renames << u"f%1>f%2"_s.arg(i).arg(next);
        expected << u"f%1<-f%2"_s.arg(next).arg(i);
    }
    AddRow(name, files, {}, renames, expected);
}

} // namespace

void AddPlanCases()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("renames");
    QTest::addColumn<QStringList>("expected");

    AddShift("shift by one up over 1000 files", 1000, +1);
    AddShift("shift by one down over 1000 files", 1000, -1);
    AddRow("swap", {u"a"_s, u"b"_s, u"c"_s}, {}, {u"a>b"_s, u"b>a"_s}, {u"a<-b"_s, u"b<-a"_s, u"c<-c"_s});
    AddCycles("3-cycle", 3, 3);
    AddCycles("10-cycle", 10, 10);
    AddCycles("3-cycles and a swap over 2000 files", 2000, 3);
    AddRow("folder listed before its contents", {u"d/x"_s, u"d/k"_s}, {u"d"_s}, {u"d>e"_s, u"d/x>d/y"_s},
           {u"e/y<-d/x"_s, u"e/k<-d/k"_s});
    AddRow("contents listed before their folder", {u"d/x"_s}, {u"d"_s}, {u"d/x>d/y"_s, u"d>e"_s},
           {u"e/y<-d/x"_s});
    AddRow("file moved into a renamed folder by its old path", {u"a"_s, u"d/k"_s}, {u"d"_s},
           {u"a>d/a"_s, u"d>e"_s}, {u"e/a<-a"_s, u"e/k<-d/k"_s});
    AddRow("file moved into a renamed folder by its new path", {u"a"_s, u"d/k"_s}, {u"d"_s},
           {u"a>e/a"_s, u"d>e"_s}, {u"e/a<-a"_s, u"e/k<-d/k"_s});
    AddRow("chain across two folders", {u"p/1"_s, u"q/1"_s, u"q/2"_s}, {u"p"_s, u"q"_s},
           {u"p/1>q/1"_s, u"q/1>q/2"_s, u"q/2>p/1"_s}, {u"q/1<-p/1"_s, u"q/2<-q/1"_s, u"p/1<-q/2"_s});
    AddRow("folder and the folder inside it swap places", {u"a/b/f"_s, u"a/g"_s}, {u"a"_s, u"a/b"_s},
           {u"a>b/a"_s, u"a/b>b"_s}, {u"b/f<-a/b/f"_s, u"b/a/g<-a/g"_s});
    AddRow("case-only cycle", {u"a"_s, u"b"_s}, {}, {u"a>B"_s, u"b>A"_s}, {u"B<-a"_s, u"A<-b"_s});
    AddRow("folders swap names", {u"a/x"_s, u"b/y"_s}, {u"a"_s, u"b"_s}, {u"a>b"_s, u"b>a"_s},
           {u"b/x<-a/x"_s, u"a/y<-b/y"_s});
}

QString PlanCasePath(const QString& relative, const QString& root) { return root + u'/' + relative; }

QStringList PlanCasePaths(const QStringList& relatives, const QString& root)
{
    QStringList paths;
    for (const QString& relative : relatives)
        paths << PlanCasePath(relative, root);
    return paths;
}

std::vector<TPlanEntry> PlanCaseEntries(const QStringList& renames, const QStringList& folders,
                                        const QString& root)
{
    std::vector<TPlanEntry> entries;
    for (const QString& rename : renames) {
        const QStringList ends = rename.split(u'>');
        entries.push_back(
            {PlanCasePath(ends[0], root), PlanCasePath(ends[1], root), folders.contains(ends[0])});
    }
    return entries;
}

QStringList PlanCaseExpected(const QStringList& expected, const QString& root)
{
    QStringList files;
    for (const QString& line : expected) {
        const QStringList ends = line.split(u"<-"_s);
        files << PlanCasePath(ends[0], root) + u"<-"_s + PlanCasePath(ends[1], root);
    }
    files.sort();
    return files;
}
