#pragma once
#include "shell/HelpViewer.h"

// Help viewer "INSTRUÇÕES": how to use the program, 15 pages. "Fechar" unloads it,
// so it starts again at page 1.
class Form7 : public HelpViewer {
public:
    static Form7& instance();

protected:
    QMainWindow* buildWindow() override;

private:
    Form7();
};
