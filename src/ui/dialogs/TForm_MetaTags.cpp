#include "ui/dialogs/TForm_MetaTags.h"

#include "app/Settings.h"
#include "metatags/MetaTagCatalogue.h"
#include "metatags/MetaTagExpansion.h"
#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The tags come in groups by where their values are read from; each group is a run of
// catalogue rows. The capture dates, which came later, join the EXIF group.
struct TagGroup
{
    TMetaTagType first;
    TMetaTagType last;
    const char* caption;
};

constexpr TagGroup kGroups[] = {
    {TMetaTagType::Date_Now, TMetaTagType::File_DOSName, QT_TRANSLATE_NOOP("TForm_MetaTags", "Файл")},
    {TMetaTagType::ID3_Artist, TMetaTagType::ID3_TrackNo, "ID3"},
    {TMetaTagType::HTML_Title, TMetaTagType::HTML_Title, "HTML"},
    {TMetaTagType::EXIF_Date, TMetaTagType::EXIF_Make, "EXIF"},
    {TMetaTagType::EXIF_DateSubSec, TMetaTagType::EXIF_DateTakenSource, "EXIF"},
    {TMetaTagType::Image_WidthAndHeight, TMetaTagType::Image_Pixels,
     QT_TRANSLATE_NOOP("TForm_MetaTags", "Изображение")},
    {TMetaTagType::Document_Title, TMetaTagType::Document_NumberOfPages,
     QT_TRANSLATE_NOOP("TForm_MetaTags", "Документ")},
    {TMetaTagType::Hash_MD5, TMetaTagType::Hash_CRC32, QT_TRANSLATE_NOOP("TForm_MetaTags", "Хэш")},
    {TMetaTagType::Email_DateSent, TMetaTagType::Email_Sender, "E-mail"},
    {TMetaTagType::AVI_FramesPerSecond, TMetaTagType::AVI_Height, "AVI"},
    {TMetaTagType::FileSig_Extension, TMetaTagType::FileSig_Description,
     QT_TRANSLATE_NOOP("TForm_MetaTags", "Сигнатура файла")},
};

void fillTags(QTreeWidget& tree)
{
    QTreeWidgetItem* groupItem = nullptr;
    for (const TagGroup& group : kGroups) {
        const QString caption = QCoreApplication::translate("TForm_MetaTags", group.caption);
        if (!groupItem || groupItem->text(0) != caption) {
            groupItem = new QTreeWidgetItem(&tree, {caption});
            groupItem->setFlags(Qt::ItemIsEnabled);
            QFont bold = tree.font();
            bold.setBold(true);
            groupItem->setFont(0, bold);
            groupItem->setFirstColumnSpanned(true);
        }
        for (int number = int(group.first); number <= int(group.last); ++number) {
            const TMetaTagRecord& tag = MetaTagCatalogue[size_t(number - 1)];
            auto* item = new QTreeWidgetItem(groupItem, {QString(tag.Name), QString(tag.Description)});
            item->setToolTip(1, item->text(1));
        }
    }
    tree.expandAll();
}

} // namespace

TForm_MetaTags::TForm_MetaTags(TSettings& settings, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), m_settings(settings), m_mainWindow(mainWindow), m_tags(new QTreeWidget),
      m_fallback(new QLineEdit), m_status(new QLabel)
{
    setObjectName(u"Form_MetaTags"_s);
    setWindowTitle(tr("Мета тэги"));
    m_tags->setObjectName(u"ListBox_MetaTags"_s);
    m_tags->setAccessibleName(tr("Мета тэги"));
    m_tags->setColumnCount(2);
    m_tags->setHeaderHidden(true);
    m_tags->setRootIsDecorated(false);
    m_tags->setItemsExpandable(false);
    m_tags->setUniformRowHeights(true);
    m_tags->setSelectionMode(QAbstractItemView::SingleSelection);
    fillTags(*m_tags);
    m_tags->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tags->header()->setStretchLastSection(true);
    // Wide enough for every name and description, as the font makes them.
    int nameWidth = 0, descriptionWidth = 0;
    for (const TMetaTagRecord& tag : MetaTagCatalogue) {
        nameWidth = std::max(nameWidth, m_tags->fontMetrics().horizontalAdvance(QString(tag.Name)));
        descriptionWidth =
            std::max(descriptionWidth, m_tags->fontMetrics().horizontalAdvance(QString(tag.Description)));
    }
    const int cellPadding = 4 * m_tags->fontMetrics().averageCharWidth();
    m_tags->setMinimumWidth(m_tags->indentation() + nameWidth + descriptionWidth + 2 * cellPadding
                            + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * m_tags->frameWidth());

    auto* buttons = new QDialogButtonBox(Qt::Vertical);
    QPushButton* insert = buttons->addButton(tr("Вставить"), QDialogButtonBox::AcceptRole);
    insert->setObjectName(u"BitBtn_Insert"_s);
    insert->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"BitBtn_Cancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* attention = new QLabel(tr("Внимание:"));
    attention->setObjectName(u"Label1"_s);
    QFont underlined = attention->font();
    underlined.setUnderline(true);
    attention->setFont(underlined);
    auto* note = new QLabel(tr("Мета тэги нельзя использовать для переименования папок."));
    note->setObjectName(u"Label_Note"_s);
    note->setWordWrap(true);

    // What an empty value becomes: text or another tag's name, which may hold neither a
    // delimiter nor the fallback separator.
    m_fallback->setObjectName(u"Edit_MetaTagFallback"_s);
    m_fallback->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[^:%1]*"_s.arg(QChar(MetaTagFallbackSeparator))), m_fallback));
    m_fallback->setToolTip(tr("Текст или имя другого мета тэга вместо пустого значения"));
    auto* fallbackLabel = new QLabel(tr("Если пусто:"));
    fallbackLabel->setObjectName(u"Label_MetaTagFallback"_s);
    fallbackLabel->setBuddy(m_fallback);
    m_fallback->setAccessibleName(fallbackLabel->text());
    auto* help = new QToolButton;
    help->setObjectName(u"SpeedButton_MetaTagsHelp"_s);
    help->setText(tr("Справка"));
    help->setAccessibleName(help->text());
    connect(help, &QToolButton::clicked, this, [this] { Q_EMIT helpRequested(u"MetaTags.html"_s); });
    auto* fallbackRow = new QHBoxLayout;
    fallbackRow->addWidget(fallbackLabel);
    fallbackRow->addWidget(m_fallback, 1);
    fallbackRow->addWidget(help);

    auto* side = new QVBoxLayout;
    side->addWidget(buttons);
    side->addSpacing(fontMetrics().height());
    side->addWidget(attention);
    side->addWidget(note);
    side->addStretch();

    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(u"StatusBar"_s);
    statusBar->setSizeGripEnabled(false);
    m_status->setIndent(fontMetrics().averageCharWidth());
    statusBar->addWidget(m_status, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(m_tags, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    body->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
                             style()->pixelMetric(QStyle::PM_LayoutTopMargin),
                             style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    layout->addLayout(body, 1);
    fallbackRow->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0,
                                    style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    layout->addLayout(fallbackRow);
    layout->addWidget(statusBar);
    side->setSizeConstraint(QLayout::SetMinimumSize);
    note->setMinimumWidth(insert->sizeHint().width() * 3 / 2);

    connect(m_tags, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_status->setText(MetaTagDescription(selectedName())); });
    connect(m_tags, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item->parent())
            accept();
    });
    resize(designSize(*this, 420, 360).expandedTo(sizeHint()));
}

void TForm_MetaTags::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    QDialog::showEvent(event);
    m_tags->setFocus(Qt::OtherFocusReason);
}

bool TForm_MetaTags::pick() { return exec() == QDialog::Accepted; }

QString TForm_MetaTags::selectedName() const
{
    const QList<QTreeWidgetItem*> selected = m_tags->selectedItems();
    if (selected.isEmpty() || !selected.front()->parent())
        return QString();
    return selected.front()->text(0);
}

QString TForm_MetaTags::selectedTag() const
{
    const QString name = selectedName();
    if (name.isEmpty() || m_fallback->text().isEmpty())
        return WrapMetaTag(name);
    return WrapMetaTag(name + MetaTagFallbackSeparator + m_fallback->text());
}

void InsertMetaTag(QLineEdit& edit, TForm_MetaTags& picker)
{
    TSettings& settings = picker.settings();
    if (!settings.Support) {
        const PromptButton answer = Prompts::message(
            edit.window(), TMessageKind::Confirmation,
            QCoreApplication::translate("TForm_MetaTags", "Поддержка Мета тэгов отключена!\r\rВключить ее?"),
            {PromptButton::Yes, PromptButton::No, PromptButton::Cancel}, PromptButton::Yes);
        if (answer != PromptButton::Yes)
            return;
        settings.Support = true;
    }
    // The picker takes the focus, so the edit's selection is kept by hand.
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int length = int(edit.selectedText().size());
    if (!picker.pick())
        return;
    const QString tag = picker.selectedTag();
    // Inserting over the selection keeps the edit's undo history.
    if (length > 0)
        edit.setSelection(start, length);
    else
        edit.setCursorPosition(start);
    edit.insert(tag);
    edit.setFocus(Qt::OtherFocusReason);
}
