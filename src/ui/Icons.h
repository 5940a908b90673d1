#pragma once

#include <QIcon>

/// The pictures of the program: the desktop theme's icon where one has the meaning, with
/// our own SVG in the resources when the theme has none.
enum class TIcon {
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
struct TIconSource
{
    const char* themeName;
    const char* ownFile;
};
TIconSource IconSourceOf(TIcon icon);
/// Every picture of TIcon, for tests that walk them all.
inline constexpr int kIconCount = int(TIcon::MessageQuestion) + 1;

QIcon IconOf(TIcon icon);
/// The state pictures of the files table, by image position 0 to 6; always our own.
QIcon StateIcon(int image);
