#pragma once
#include "shell/TopicScreen.h"

// The ellipse screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form4 : public shell::TopicScreen {
public:
    static Form4& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form4();
};
