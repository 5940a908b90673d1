#pragma once

#include <QIcon>

/// The pictures of the program: the desktop theme's icon where one has the meaning, with
/// our own SVG in the resources when the theme has none.
enum class Icon {
    AddFiles,
    AddFolder,
    Preview,
    Rename,
    AddRule,
    RemoveRule,
    RuleUp,
    RuleDown,
    Options,
    Copy,
    StepArrow,
    Save,
    Cancel,
    Close,
    Run,
    Help,
    Open,
    Edit,
    Delete,
    Folder,
    Home,
    Documents,
    Drive,
    Removable,
    MessageInformation,
    MessageWarning,
    MessageError,
    MessageQuestion
};

/// The desktop theme's name of the picture and the file of our own.
struct IconSource
{
    const char* themeName;
    const char* ownFile;
};
IconSource iconSourceOf(Icon icon);
/// Every picture of Icon, for tests that walk them all.
inline constexpr int kIconCount = int(Icon::MessageQuestion) + 1;

QIcon iconOf(Icon icon);
/// The state pictures of the files table, by image position 0 to 6; always our own.
QIcon stateIcon(int image);
