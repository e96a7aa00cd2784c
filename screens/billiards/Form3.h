#pragma once
#include "shell/TopicScreen.h"

// The billiards screen. Its contents come with its own work; here it is its
// window with its menu bar.
class Form3 : public shell::TopicScreen {
public:
    static Form3& instance();

protected:
    QMainWindow* createWindow() override;

private:
    Form3();
};
