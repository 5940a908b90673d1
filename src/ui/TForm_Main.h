#pragma once

#include <QMainWindow>

/// The main window: owns the file list and the rule list and runs every command.
class TForm_Main : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm_Main(QWidget* parent = nullptr);
};
