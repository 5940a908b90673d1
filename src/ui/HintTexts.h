#pragma once

#include <QString>

/// The settings keep the hints' default texts in Russian whatever the language: a default is
/// shown translated, a text of the user's own as typed, and what is shown is stored back so.
namespace HintTexts {

QString dragFilesShown(const QString& stored);
QString dragFilesStored(const QString& shown);
QString addRulesShown(const QString& stored);
QString addRulesStored(const QString& shown);

} // namespace HintTexts
