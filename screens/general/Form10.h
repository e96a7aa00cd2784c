#pragma once
#include "shell/TopicScreen.h"

// The general conics screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form10 : public shell::TopicScreen {
public:
    static Form10& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form10();
};
