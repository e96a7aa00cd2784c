#pragma once
#include "shell/TopicScreen.h"

// The hyperbola screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form5 : public shell::TopicScreen {
public:
    static Form5& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form5();
};
