#pragma once

#include "rules/TRule.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TForm_HelpString;
class TForm_MetaTags;
class TFrame_Rule;
struct TSettings;

/// A rule as the rules list keeps it: its type, its statement and its Config string.
struct RuleSetup
{
    QString Name;
    QString Statement;
    QString Config;
};

/// Whether the editor adds a new rule or changes one of the list.
enum class RuleEditorMode { Add, Edit };

/// The rule editor: the rule types on the left, the frame of the chosen type on the right.
/// It edits the registry's prototypes themselves, so each type keeps the settings last
/// typed, accepted or loaded into it for the whole run, and adding starts from them.
class TForm_AddRule : public QDialog
{
    Q_OBJECT

public:
    /// `mainWindow` is the window it centres over; `help` shows the frames' help pages (one
    /// of its own when none is given).
    TForm_AddRule(TSettings& settings, QWidget* mainWindow, TForm_HelpString* help = nullptr);
    ~TForm_AddRule() override;

    /// Add mode, modal: the rule set up, or nothing when the dialog was closed.
    std::optional<RuleSetup> addRule();
    /// Edit mode, modal: the type's prototype is loaded with `config` and shown; the type
    /// cannot change. The rule as saved, or nothing when the dialog was closed.
    std::optional<RuleSetup> editRule(const QString& name, const QString& config);

    /// The lower-level steps the two above are made of.
    void setMode(RuleEditorMode mode);
    RuleEditorMode mode() const { return m_mode; }
    void activateRule(TRule* rule);
    /// The prototype whose frame is shown; it holds the accepted settings after a close.
    TRule* currentRule() const { return m_current; }
    TFrame_Rule* currentFrame() const;
    TForm_MetaTags& metaTagPicker() const { return *m_metaTags; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Reading { Read, Skip };
    void deactivate(Reading reading);
    std::optional<RuleSetup> showModal();
    void showDescription();
    TFrame_Rule* frameOf(const TRule* rule) const;

    QWidget* m_mainWindow;
    TForm_HelpString* m_help;
    TForm_MetaTags* m_metaTags;
    QListWidget* m_rules;
    QGroupBox* m_configuration;
    QStackedWidget* m_frames;
    QPushButton* m_add;
    std::vector<TFrame_Rule*> m_frameOfRule; // by registry index
    TRule* m_current = nullptr;
    RuleEditorMode m_mode = RuleEditorMode::Add;
};
