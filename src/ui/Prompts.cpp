#include "ui/Prompts.h"

#include "ui/ChoiceBox.h"
#include "ui/Icons.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <map>

using namespace Qt::StringLiterals;

namespace {
// Only the UI thread prompts, so the innermost scripted answerer needs no lock.
ScriptedPrompts* g_scripted = nullptr;

QMessageBox::ButtonRole roleOf(PromptButton button)
{
    switch (button) {
    case PromptButton::Yes:
    case PromptButton::YesToAll:
    case PromptButton::Ok:
    case PromptButton::All:
    case PromptButton::Retry: return QMessageBox::AcceptRole;
    case PromptButton::Help: return QMessageBox::HelpRole;
    default: return QMessageBox::RejectRole;
    }
}

// Message texts use a bare carriage return as their line break.
QString displayed(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

PromptReply scripted(const PromptRequest& request) { return g_scripted->answer(request); }

QStringList fileDialog(QWidget* parent, PromptRequest::Kind kind, const QString& title, const QString& start,
                       const QString& filter, QString* selectedFilter)
{
    PromptRequest request{kind,
                          TMessageKind::Information,
                          title,
                          {},
                          {PromptButton::Ok, PromptButton::Cancel},
                          PromptButton::Ok,
                          start,
                          filter};
    if (g_scripted) {
        const PromptReply reply = scripted(request);
        if (selectedFilter)
            *selectedFilter = reply.filter.isEmpty() ? filter.section(u";;"_s, 0, 0) : reply.filter;
        return reply.button == PromptButton::Ok ? reply.paths : QStringList();
    }
    switch (kind) {
    case PromptRequest::Kind::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, title, start, filter, selectedFilter);
    case PromptRequest::Kind::OpenFile: {
        const QString chosen = QFileDialog::getOpenFileName(parent, title, start, filter, selectedFilter);
        return chosen.isEmpty() ? QStringList() : QStringList{chosen};
    }
    default: {
        const QString chosen = QFileDialog::getSaveFileName(parent, title, start, filter, selectedFilter);
        return chosen.isEmpty() ? QStringList() : QStringList{chosen};
    }
    }
}
} // namespace

QIcon Prompts::messageIcon(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information: return iconOf(Icon::MessageInformation);
    case TMessageKind::Warning: return iconOf(Icon::MessageWarning);
    case TMessageKind::Error: return iconOf(Icon::MessageError);
    case TMessageKind::Confirmation: return iconOf(Icon::MessageQuestion);
    }
    return iconOf(Icon::MessageInformation);
}

QString Prompts::titleOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information: return QCoreApplication::translate("Prompts", "Информация");
    case TMessageKind::Warning: return QCoreApplication::translate("Prompts", "Внимание");
    case TMessageKind::Error: return QCoreApplication::translate("Prompts", "Ошибка");
    case TMessageKind::Confirmation: return QCoreApplication::translate("Prompts", "Подтвердите");
    }
    return QString();
}

QString Prompts::captionOf(PromptButton button)
{
    switch (button) {
    case PromptButton::Yes: return QCoreApplication::translate("Prompts", "&Да");
    case PromptButton::No: return QCoreApplication::translate("Prompts", "&Нет");
    case PromptButton::Ok: return u"OK"_s;
    case PromptButton::Cancel: return QCoreApplication::translate("Prompts", "Отмена");
    case PromptButton::Help: return QCoreApplication::translate("Prompts", "&Справка");
    case PromptButton::Abort: return QCoreApplication::translate("Prompts", "&Прервать");
    case PromptButton::Retry: return QCoreApplication::translate("Prompts", "&Повторить");
    case PromptButton::Ignore: return QCoreApplication::translate("Prompts", "&Пропустить");
    case PromptButton::All: return QCoreApplication::translate("Prompts", "&Все");
    case PromptButton::NoToAll: return QCoreApplication::translate("Prompts", "Н&ет для всех");
    case PromptButton::YesToAll: return QCoreApplication::translate("Prompts", "Да для &всех");
    }
    return QString();
}

PromptButton Prompts::message(QWidget* parent, TMessageKind kind, const QString& text,
                              std::vector<PromptButton> buttons, PromptButton defaultButton)
{
    PromptRequest request;
    request.kind = PromptRequest::Kind::Message;
    request.messageKind = kind;
    request.title = titleOf(kind);
    request.text = displayed(text);
    request.buttons = std::move(buttons);
    request.defaultButton = defaultButton;
    if (g_scripted)
        return scripted(request).button;

    QMessageBox box(QMessageBox::NoIcon, request.title, request.text, QMessageBox::NoButton, parent);
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(Prompts::messageIcon(kind).pixmap(iconSize));
    std::map<QAbstractButton*, PromptButton> pressed;
    for (PromptButton button : request.buttons) {
        QPushButton* shown = box.addButton(captionOf(button), roleOf(button));
        pressed[shown] = button;
        if (button == defaultButton)
            box.setDefaultButton(shown);
        if (button == PromptButton::Cancel || request.buttons.size() == 1)
            box.setEscapeButton(shown);
    }
    box.exec();
    auto found = pressed.find(box.clickedButton());
    if (found != pressed.end())
        return found->second;
    // Closed without a button (Esc with no escape button): the safest answer offered.
    for (PromptButton safe : {PromptButton::Cancel, PromptButton::No, PromptButton::Ok})
        for (PromptButton button : request.buttons)
            if (button == safe)
                return safe;
    return request.buttons.empty() ? PromptButton::Ok : request.buttons.back();
}

int Prompts::choose(QWidget* parent, TMessageKind kind, const QString& text, const QStringList& captions,
                    int defaultIndex, int escapeIndex, const PromptDetails& details, const QString& listing)
{
    PromptRequest request;
    request.kind = PromptRequest::Kind::Message;
    request.messageKind = kind;
    request.title = titleOf(kind);
    request.text = displayed(text);
    request.captions = captions;
    request.defaultChoice = defaultIndex;
    request.escapeChoice = escapeIndex;
    request.detailsCaption = details.caption;
    request.detailsHideCaption = details.hideCaption;
    request.details = displayed(details.text);
    request.listing = displayed(listing);
    if (g_scripted) {
        const int choice = scripted(request).choice;
        return choice >= 0 && choice < captions.size() ? choice : escapeIndex;
    }
    ChoiceBox box(parent, request);
    return box.ask();
}

void Prompts::tell(QWidget* parent, TMessageKind kind, const QString& text)
{
    message(parent, kind, text, {PromptButton::Ok}, PromptButton::Ok);
}

TAnswer Prompts::ask(QWidget* parent, TMessageKind kind, const QString& text, TQuestionButtons buttons)
{
    std::vector<PromptButton> shown;
    switch (buttons) {
    case TQuestionButtons::YesNo: shown = {PromptButton::Yes, PromptButton::No}; break;
    case TQuestionButtons::YesNoCancel:
        shown = {PromptButton::Yes, PromptButton::No, PromptButton::Cancel};
        break;
    case TQuestionButtons::YesNoNoToAllYesToAll:
        shown = {PromptButton::Yes, PromptButton::No, PromptButton::NoToAll, PromptButton::YesToAll};
        break;
    }
    switch (message(parent, kind, text, shown, PromptButton::Yes)) {
    case PromptButton::Yes: return TAnswer::Yes;
    case PromptButton::YesToAll: return TAnswer::YesToAll;
    case PromptButton::NoToAll: return TAnswer::NoToAll;
    case PromptButton::Cancel: return TAnswer::Cancel;
    default: return TAnswer::No;
    }
}

std::optional<QString> Prompts::input(QWidget* parent, const QString& title, const QString& prompt,
                                      const QString& value, int maxLength)
{
    PromptRequest request;
    request.kind = PromptRequest::Kind::Input;
    request.title = title;
    request.text = prompt;
    request.value = value;
    request.buttons = {PromptButton::Ok, PromptButton::Cancel};
    if (g_scripted) {
        PromptReply reply = scripted(request);
        if (reply.button != PromptButton::Ok)
            return std::nullopt;
        return maxLength > 0 ? reply.text.left(maxLength) : reply.text;
    }

    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(captionOf(PromptButton::Ok));
    dialog.setCancelButtonText(captionOf(PromptButton::Cancel));
    if (maxLength > 0)
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QStringList Prompts::openFiles(QWidget* parent, const QString& title, const QString& startFolder,
                               const QString& filter, QString* selectedFilter)
{
    return fileDialog(parent, PromptRequest::Kind::OpenFiles, title, startFolder, filter, selectedFilter);
}

QString Prompts::openFile(QWidget* parent, const QString& title, const QString& startFolder,
                          const QString& filter, QString* selectedFilter)
{
    return fileDialog(parent, PromptRequest::Kind::OpenFile, title, startFolder, filter, selectedFilter)
        .value(0);
}

QString Prompts::saveFile(QWidget* parent, const QString& title, const QString& startPath,
                          const QString& filter, QString* selectedFilter)
{
    return fileDialog(parent, PromptRequest::Kind::SaveFile, title, startPath, filter, selectedFilter)
        .value(0);
}

QString Prompts::folder(QWidget* parent, const QString& title, const QString& startFolder)
{
    PromptRequest request{PromptRequest::Kind::Folder,
                          TMessageKind::Information,
                          title,
                          {},
                          {PromptButton::Ok, PromptButton::Cancel},
                          PromptButton::Ok,
                          startFolder,
                          {}};
    if (g_scripted) {
        PromptReply reply = scripted(request);
        return reply.button == PromptButton::Ok && !reply.paths.isEmpty() ? reply.paths.front() : QString();
    }
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

ScriptedPrompts::ScriptedPrompts(Answerer answerer) : m_answerer(std::move(answerer)), m_previous(g_scripted)
{
    g_scripted = this;
}

ScriptedPrompts::~ScriptedPrompts() { g_scripted = m_previous; }

PromptReply ScriptedPrompts::answer(const PromptRequest& request)
{
    m_asked.push_back(request);
    return m_answerer(request);
}
