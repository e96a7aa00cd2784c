#pragma once
#include "platform/Form.h"

// Help viewer "COMENTÁRIOS".
class Form9 : public platform::Form {
public:
    static Form9& instance();

protected:
    QMainWindow* createWindow() override;
    QPoint designPosition() const override;
    bool hasCloseBox() const override { return false; }

private:
    Form9() = default;
};
