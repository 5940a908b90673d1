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
    StepArrow
};

QIcon IconOf(TIcon icon);
/// The state pictures of the files table, by image position 0 to 6; always our own.
QIcon StateIcon(int image);
