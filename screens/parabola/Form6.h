#pragma once
#include "shell/TopicScreen.h"

// The parabola screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form6 : public shell::TopicScreen {
public:
    static Form6& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form6();
};
