#pragma once
#include "platform/Form.h"

// Help viewer "INSTRUÇÕES".
class Form7 : public platform::Form {
public:
    static Form7& instance();

protected:
    QMainWindow* createWindow() override;
    QPoint designPosition() const override;
    bool hasCloseBox() const override { return false; }

private:
    Form7() = default;
};
