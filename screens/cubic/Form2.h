#pragma once
#include "shell/TopicScreen.h"

// The cubic screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form2 : public shell::TopicScreen {
public:
    static Form2& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form2();
};
