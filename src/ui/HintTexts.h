#pragma once

#include <QString>

/// The settings keep the hints' default texts in Russian whatever the language: a default is
/// shown translated, a text of the user's own as typed, and what is shown is stored back so.
namespace HintTexts {

QString DragFilesShown(const QString& stored);
QString DragFilesStored(const QString& shown);
QString AddRulesShown(const QString& stored);
QString AddRulesStored(const QString& shown);

} // namespace HintTexts
