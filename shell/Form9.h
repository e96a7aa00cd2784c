#pragma once
#include "shell/HelpViewer.h"

// Help viewer "COMENTÁRIOS": background and comments on each topic, 30 pages.
// "Fechar" only hides it: it comes back on the page it showed.
class Form9 : public HelpViewer {
public:
    static Form9& instance();

protected:
    QMainWindow* buildWindow() override;

private:
    Form9();
};
