#pragma once
#include <memory>

#include "platform/Form.h"

namespace Ui { class Form1; }

// The home window: pictures of the topics under the menu bar. It has no
// start-up or activation step and stays open for the whole run.
class Form1 : public platform::Form {
public:
    static Form1& instance();
    ~Form1() override;

protected:
    QMainWindow* createWindow() override;
    void releaseControls() override;
    QPoint designPosition() const override;
    bool hasCloseBox() const override { return false; }

private:
    Form1();
    std::unique_ptr<Ui::Form1> ui_;
};
