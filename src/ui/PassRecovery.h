#pragma once

#include <QString>

class QWidget;

/// An interrupted rename pass left its journal: asks whether to finish it or take it
/// back, does so and says how it went. Nothing when no pass is pending; "Cancel"
/// leaves it for the next start.
void offerPassRecovery(QWidget* parent, const QString& stateFolder);
