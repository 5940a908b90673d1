#include "app/FilesTableModel.h"
#include "core/TRenFiles.h"
#include "ui/Contrast.h"
#include "ui/files/FilesSelectionModel.h"
#include "ui/files/FilesTableDelegate.h"

#include <QStyleOptionViewItem>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// The style option as the table would paint the cell with it.
class DelegateProbe : public FilesTableDelegate
{
public:
    using FilesTableDelegate::FilesTableDelegate;
    using FilesTableDelegate::initStyleOption;
};
} // namespace

class TestFilesTableDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aChangedNameStaysReadableOnTheSelection_data();
    void aChangedNameStaysReadableOnTheSelection();
};

void TestFilesTableDelegate::aChangedNameStaysReadableOnTheSelection_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("highlightedText");
    QTest::addColumn<QColor>("selectedName");

    const QColor red(255, 0, 0);
    QTest::newRow("a blue selection shows its own text colour")
        << QColor(0x1f, 0x5f, 0x99) << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("a dark selection keeps the red") << QColor(0x10, 0x10, 0x10) << QColor(Qt::white) << red;
}

void TestFilesTableDelegate::aChangedNameStaysReadableOnTheSelection()
{
    QFETCH(QColor, highlight);
    QFETCH(QColor, highlightedText);
    QFETCH(QColor, selectedName);

    TRenFiles files;
    TRenFile& entry = *files.AddFile(u"/nowhere/a.txt"_s);
    entry.SetNewName(u"b.txt"_s);
    FilesTableModel model(files);
    model.AddRow(entry);
    model.SetHighlightChangedNames(true);

    FilesSelectionModel selection(model, nullptr);
    DelegateProbe delegate(selection, nullptr);
    QStyleOptionViewItem option;
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Highlight, highlight);
    option.palette.setColor(QPalette::HighlightedText, highlightedText);
    delegate.initStyleOption(&option, model.index(0, fcNewName));
    QCOMPARE(option.palette.color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(option.palette.color(QPalette::HighlightedText), selectedName);
    QVERIFY(contrastRatio(option.palette.color(QPalette::HighlightedText), highlight) >= kReadableContrast);
}

QTEST_MAIN(TestFilesTableDelegate)
#include "TestFilesTableDelegate.moc"
