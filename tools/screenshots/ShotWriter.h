#pragma once

#include <QDir>
#include <QString>

class QWidget;

/// Saves a window as OUTDIR/<name>@<ratio>x.png once it has been laid out and painted.
class ShotWriter
{
public:
    explicit ShotWriter(const QString& folder);
    void save(QWidget& window, const QString& name);
    /// The window with a pop-up or dialog drawn over it where it shows, without a screen
    /// grab (whose offsets drift on the scaled offscreen screen).
    void SaveWithOverlay(QWidget& window, QWidget& overlay, const QString& name);

private:
    QString filePath(const QString& name, qreal ratio) const;

    QDir m_folder;
};

/// A folder of that name under the temporary folder, empty and always at the same path, so
/// that paths shown in the pictures are the same at every scale and on every run.
class ShotFolder
{
public:
    explicit ShotFolder(const QString& name);
    ~ShotFolder();
    ShotFolder(const ShotFolder&) = delete;
    ShotFolder& operator=(const ShotFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QDir m_dir;
};

// One function per area of the program; main.cpp calls each in turn.
void ShootMainWindow(ShotWriter& shots);
void ShootDialogs(ShotWriter& shots);
void ShootRuleEditor(ShotWriter& shots);
void ShootMenus(ShotWriter& shots);
void ShootScriptTrust(ShotWriter& shots);
void ShootHistory(ShotWriter& shots);
