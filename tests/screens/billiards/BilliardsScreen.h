#pragma once
// The billiards screen as its tests reach it: the form, its table canvas, its
// controls by name, presses on the table at world points, and waiting for a
// roll to end.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <cmath>

#include "platform/Canvas.h"
#include "screens/billiards/Form3.h"

namespace billiards_test {

inline Form3& screen() { return Form3::instance(); }
inline QMainWindow* window() { return screen().loadedWindow(); }

// A control of the loaded screen; a missing one ends the test at once.
template <class T = QWidget>
T* control(const char* name) {
    T* found = screen().controlo<T>(QString::fromUtf8(name));
    if (!found) qFatal("the billiards screen has no control %s", name);
    return found;
}

inline platform::Canvas* table() { return control<platform::Canvas>("Picture1"); }
inline QLabel* image(const char* name) { return control<QLabel>(name); }

inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void click(const char* name) {
    control<QAbstractButton>(name)->click();
    settle();
}

// A press of the left button on the pixel of the world point (x, y), given to
// whatever the student would hit there: a focus marker, or the table itself
// (the ball pictures let presses through).
inline void pressAt(double x, double y, bool doubleClick = false) {
    platform::Canvas* c = table();
    const QPoint pixel = c->pixelOf(x, y);
    QWidget* target = c->childAt(pixel);
    if (!target) target = c;
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(c, pixel));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(c, pixel));
    // The window system gives the second press of a double click as a
    // double click.
    if (doubleClick) {
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(c, pixel));
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(c, pixel));
    }
    settle();
}

inline void doubleClickAt(double x, double y) { pressAt(x, y, true); }

// The world point a ball or marker picture stands for: its top-left corner
// moved back by the placement's offsets.
inline QPointF pointOf(const QWidget* picture) {
    const QPointF corner = table()->childPosition(picture);
    return {corner.x() + 0.3, corner.y() - 0.28};
}

// One pixel of the table in world units.
inline double pixelWorld() { return 24.0 / table()->drawingWidth(); }

inline bool near(QPointF a, QPointF b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The screen unloaded and shown again: every case starts from its design.
inline void openAfresh() {
    screen().unload();
    settle();
    screen().show();
    settle();
}

// Draws the table of a row: "E", "P" or "H".
inline void drawTable(const QString& row) {
    if (row == "E") click("Command1");
    else if (row == "P") click("Command3");
    else click("Command4");
}

// Both balls placed by presses; the fields are then given the exact worked
// values (a press gives the middle of its pixel).
inline void placeBalls(const QString& row, QPointF red, QPointF blue) {
    drawTable(row);
    pressAt(red.x(), red.y());
    pressAt(blue.x(), blue.y());
    screen().XVermelha = red.x();
    screen().YVermelha = red.y();
    screen().XAzul = blue.x();
    screen().YAzul = blue.y();
}

// Runs the events until the roll in progress ends.
inline void waitForTheRoll() {
    for (int i = 0; i < 100000 && screen().aRolar(); ++i) settle();
    settle();
}

}  // namespace billiards_test
