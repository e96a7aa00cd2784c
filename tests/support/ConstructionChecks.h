#pragma once
// What the construction tests of the screens share: presses on a step box,
// the step boxes' state, where a piece stands, and the pixels of a canvas.
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/Canvas.h"

namespace construction_checks {

inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A press and release of a mouse button on a box, as the student gives it.
inline void pressBox(QCheckBox* box, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(box, button, modifiers, box->rect().center());
    QTest::mouseRelease(box, button, modifiers, box->rect().center());
    settle();
}

// Presses, with the left and the right button, every box but the one of
// the given step.
inline void pressAllBut(std::span<QCheckBox* const> boxes, int step) {
    for (int other = 1; other <= int(boxes.size()); ++other)
        if (other != step)
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) pressBox(boxes[other - 1], button);
}

// The rows of a test that any mouse button, with any shift keys, runs a step.
inline void mouseButtonRows() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers{};
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers{};
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers{};
    QTest::newRow("shift right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("control left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// The boxes after n steps: 1..n ticked and disabled, n + 1 alone enabled.
inline bool boxesAfter(std::span<QCheckBox* const> boxes, int done) {
    for (int step = 1; step <= int(boxes.size()); ++step)
        if (boxes[step - 1]->isChecked() != (step <= done) || boxes[step - 1]->isEnabled() != (step == done + 1))
            return false;
    return true;
}

// One pixel of a construction canvas: 20 world units over 633 pixels.
inline constexpr double Pixel = 20.0 / 633;

// A corner is the corner of a pixel: within a pixel of where it was placed.
inline bool cornerNear(const platform::Canvas& canvas, const QWidget* piece, QPointF place) {
    const QPointF at = canvas.childPosition(piece);
    return std::abs(at.x() - place.x()) <= Pixel && std::abs(at.y() - place.y()) <= Pixel;
}

inline constexpr QRgb White = 0xFFFFFF;
inline QRgb rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }
inline QPointF pixelCentre(QPoint p) { return {p.x() + 0.5, p.y() + 0.5}; }

// The pixels where two pictures differ.
inline std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) d.push_back({x, y});
    return d;
}

inline bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, {x, y}) != White) return false;
    return true;
}

// The pixels of a colour, in world coordinates of the canvas.
inline std::vector<QPointF> worldPixelsOf(const platform::Canvas& canvas, const QImage& image, QRgb colour) {
    std::vector<QPointF> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, {x, y}) == colour) found.push_back(canvas.toWorld(pixelCentre({x, y})));
    return found;
}

// A canvas the size and world of a construction canvas, white, for drawing
// by hand what a step should leave.
inline void prepareReference(platform::Canvas& reference, const platform::Canvas& like) {
    reference.resize(like.size());
    reference.setBackgroundColour(Qt::white);
    reference.setScale(-10, 10, 10, -10);
}

// A screen's construction as its tests drive it: its canvas Picture3, its
// step boxes by name in their order, Recomeçar and the tab control SSTab1.
// Form offers instance() and controlo<T>(name).
template <class Form, std::size_t N>
struct StepDriver {
    std::array<const char*, N> boxNames;

    template <class T = QWidget>
    T* control(const QString& name) const {
        T* found = Form::instance().template controlo<T>(name);
        if (!found) qFatal("the screen has no control %s", qPrintable(name));
        return found;
    }
    platform::Canvas* canvas() const { return control<platform::Canvas>(QStringLiteral("Picture3")); }
    std::array<QCheckBox*, N> boxes() const {
        std::array<QCheckBox*, N> b{};
        for (std::size_t i = 0; i < N; ++i) b[i] = control<QCheckBox>(QString::fromLatin1(boxNames[i]));
        return b;
    }
    void press(int step, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) const {
        pressBox(boxes()[step - 1], button, modifiers);
    }
    void runSteps(int from, int to) const {
        for (int step = from; step <= to; ++step) press(step);
    }
    void restart() const {
        control<QAbstractButton>(QStringLiteral("Recomeçar"))->click();
        settle();
    }
    void selectTab(int index) const {
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(index);
        settle();
    }
    QPointF corner(const QString& piece) const { return canvas()->childPosition(control(piece)); }
    bool after(int done) const { return boxesAfter(boxes(), done); }

    // Flips the tick of a step's box from the keyboard.
    void toggleFromTheKeyboard(int step) const {
        QCheckBox* box = boxes()[step - 1];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        settle();
    }

    // Whether a press runs its step to the end before anything else is
    // handled: what was waiting when it began still waits when it ends.
    bool stepHandlesNoPendingEvent(int step) const {
        bool handled = false;
        QMetaObject::invokeMethod(
            Form::instance().loadedWindow(), [&handled] { handled = true; }, Qt::QueuedConnection);
        QCheckBox* box = boxes()[step - 1];
        QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
        const bool waited = !handled && box->isChecked();
        settle();
        return waited && handled;
    }
};

}  // namespace construction_checks
