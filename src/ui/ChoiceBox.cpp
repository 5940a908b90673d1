#include "ui/ChoiceBox.h"

#include "ui/Prompts.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Code in a fixed font, each line whole: as tall as its lines up to `mostLines`, as wide
/// as 80 characters, scrolling beyond.
QPlainTextEdit* codeMemo(const QString& name, const QString& text, int mostLines, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(text, parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(memo->font());
    const QStringList lines = text.split(u'\n');
    const int frame = 2 * (memo->frameWidth() + int(std::ceil(memo->document()->documentMargin())));
    const int width = metrics.averageCharWidth() * 80;
    const bool scrollsAcross = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) > width;
    });
    const int scrollBar =
        scrollsAcross ? memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo) : 0;
    memo->setFixedHeight(metrics.lineSpacing() * std::min<int>(int(lines.size()), mostLines) + frame
                         + scrollBar);
    memo->setMinimumWidth(width + frame);
    if (lines.size() <= mostLines)
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent, const PromptRequest& request)
    : QDialog(parent), m_escape(request.escapeChoice)
{
    setObjectName(u"ChoiceBox"_s);
    setWindowTitle(request.title);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize); // follows the details as they unfold

    auto* message = new QHBoxLayout;
    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(Prompts::messageIcon(request.messageKind).pixmap(iconSize));
    iconLabel->setAlignment(Qt::AlignTop);
    message->addWidget(iconLabel);
    auto* text = new QLabel(request.text, this);
    text->setObjectName(u"Label_Text"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    message->addWidget(text, 1);
    column->addLayout(message);
    if (!request.listing.isEmpty())
        column->addWidget(codeMemo(u"Memo_Listing"_s, request.listing, 8, this));

    // The unfolding button stands apart at the left, so it never reads as an answer.
    auto* buttonRow = new QHBoxLayout;
    auto* buttons = new QDialogButtonBox(this);
    if (!request.details.isEmpty()) {
        QPlainTextEdit* details = codeMemo(u"Memo_Details"_s, request.details, 16, this);
        details->hide();
        column->addWidget(details);
        auto* unfold = new QPushButton(request.detailsCaption, this);
        unfold->setObjectName(u"Button_Details"_s);
        buttonRow->addWidget(unfold);
        unfold->setCheckable(true);
        unfold->setAutoDefault(false);
        connect(
            unfold, &QPushButton::toggled, this,
            [details, unfold, show = request.detailsCaption, hide = request.detailsHideCaption](bool shown) {
                details->setVisible(shown);
                if (!hide.isEmpty())
                    unfold->setText(shown ? hide : show);
            });
    }
    for (qsizetype i = 0; i < request.captions.size(); ++i) {
        const auto role = i == m_escape ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole;
        QPushButton* button = buttons->addButton(request.captions[i], role);
        button->setAutoDefault(false);
        if (i == request.defaultChoice) {
            button->setDefault(true);
            button->setFocus();
        }
        m_choices.push_back(button);
    }
    connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* clicked) {
        const auto found = std::find(m_choices.begin(), m_choices.end(), clicked);
        if (found != m_choices.end())
            done(int(found - m_choices.begin()) + 1);
    });
    buttonRow->addWidget(buttons, 1);
    column->addLayout(buttonRow);
}

int ChoiceBox::ask()
{
    const int result = exec();
    return result > 0 ? result - 1 : m_escape;
}
