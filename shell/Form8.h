#pragma once
#include "platform/Form.h"

// Help viewer "SINTAXE".
class Form8 : public platform::Form {
public:
    static Form8& instance();

protected:
    QMainWindow* createWindow() override;
    QPoint designPosition() const override;
    bool hasCloseBox() const override { return false; }

private:
    Form8() = default;
};
