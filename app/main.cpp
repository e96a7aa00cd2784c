#include <QApplication>

#include "shell/Program.h"

int main(int argc, char* argv[]) {
    // The design is laid out in twips at 96 dots per inch.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    startProgram();
    return app.exec();
}
