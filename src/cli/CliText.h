#pragma once

#include <QCoreApplication>

/// The context of morvane-cli's own texts. They are written in English, unlike the
/// window's, so they have a catalogue of their own (translations/morvane-cli_ru.ts).
struct CliText
{
    Q_DECLARE_TR_FUNCTIONS(CliText)
};
