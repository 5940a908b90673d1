#pragma once

#include <QDialog>
#include <QString>

class EngineHost;
class QDialogButtonBox;
class QPushButton;
class QTreeWidget;

/// The kept rename passes, newest first (when, how many, where); undoes a chosen pass
/// and every later one, newest first.
class TForm_History : public QDialog
{
    Q_OBJECT

public:
    TForm_History(QString stateFolder, EngineHost& host, QWidget* parent = nullptr);

private:
    void fill();
    void undoChosen();

    QString m_stateFolder;
    EngineHost& m_host;
    QTreeWidget* m_passes;
    QPushButton* m_undo;
};
