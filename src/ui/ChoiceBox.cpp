#include "ui/ChoiceBox.h"

#include "ui/Prompts.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QStyle::StandardPixmap IconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information: return QStyle::SP_MessageBoxInformation;
    case TMessageKind::Warning: return QStyle::SP_MessageBoxWarning;
    case TMessageKind::Error: return QStyle::SP_MessageBoxCritical;
    case TMessageKind::Confirmation: return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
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
    iconLabel->setPixmap(style()->standardIcon(IconOf(request.messageKind), nullptr, this).pixmap(iconSize));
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

    // The unfolding button stands apart at the left, so it never reads as an answer.
    auto* buttonRow = new QHBoxLayout;
    auto* buttons = new QDialogButtonBox(this);
    if (!request.details.isEmpty()) {
        auto* details = new QPlainTextEdit(request.details, this);
        details->setObjectName(u"Memo_Details"_s);
        details->setReadOnly(true);
        details->setLineWrapMode(QPlainTextEdit::NoWrap);
        details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const QFontMetrics metrics(details->font());
        details->setMinimumSize(metrics.averageCharWidth() * 80, metrics.lineSpacing() * 16);
        details->hide();
        column->addWidget(details);
        auto* unfold = new QPushButton(request.detailsCaption, this);
        unfold->setObjectName(u"Button_Details"_s);
        buttonRow->addWidget(unfold);
        unfold->setCheckable(true);
        unfold->setAutoDefault(false);
        connect(unfold, &QPushButton::toggled, details, &QWidget::setVisible);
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

int ChoiceBox::Ask()
{
    const int result = exec();
    return result > 0 ? result - 1 : m_escape;
}
