#pragma once
#include "shell/HelpViewer.h"

// Help viewer "SINTAXE": how to write expressions and numbers, 4 pages. "Fechar"
// unloads it, so it starts again at page 1.
class Form8 : public HelpViewer {
public:
    static Form8& instance();

protected:
    QMainWindow* buildWindow() override;

private:
    Form8();
};
