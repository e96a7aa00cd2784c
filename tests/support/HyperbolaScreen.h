#pragma once
// The hyperbola screen as its tests reach it: the form, its graph window,
// the two canvases, its controls by name, and the student's ways in (a
// click, typing into a box, leaving the screen).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"
#include "screens/hyperbola/Form5.h"
#include "shell/Navigation.h"

class HyperbolaScreenAccess {
protected:
    static Form5& form() { return Form5::instance(); }
    static graph::JanelaDeDesenho& janela() { return form().janela(); }
    static platform::Canvas& kept() { return *janela().Picture1(); }
    static platform::Canvas& live() { return *janela().Picture2(); }

    // Which of the two canvases show now: kept, live.
    static std::pair<bool, bool> canvasesShown() {
        QWidget* w = form().loadedWindow();
        return {kept().isVisibleTo(w), live().isVisibleTo(w)};
    }

    // A control of the loaded screen; a missing one ends the test at once.
    template <class T = QWidget>
    static T* control(const QString& name) {
        T* found = form().controlo<T>(name);
        if (!found) qFatal("the hyperbola screen has no control %s", qPrintable(name));
        return found;
    }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A fresh screen: unloaded, loaded again and shown (start-up, activation).
    static void openFresh() {
        form().unload();
        settle();
        form().show();
        settle();
    }

    // Leaving the screen by its menu: unloaded, then loaded again hidden.
    static void leaveScreen() {
        shell::closePage(shell::Window::Hyperbola);
        settle();
    }

    static void click(const QString& button) {
        control<QAbstractButton>(button)->click();
        settle();
    }

    static void type(const QString& box, const QString& text) { control<QLineEdit>(box)->setText(text); }

    // The colour of the kept canvas's image at a world point.
    static QRgb keptAt(double x, double y) {
        const QImage image = kept().persistentImage();
        const QPointF p = kept().toPixel(x, y);
        const int px = int(p.x()), py = int(p.y());
        if (!image.rect().contains(px, py)) return 0;
        return image.pixel(px, py) & 0xFFFFFF;
    }

    // Whether a colour lies on the kept canvas within `radius` pixels of a
    // world point.
    static bool keptNear(double x, double y, const QColor& colour, int radius = 1) {
        const QImage image = kept().persistentImage();
        const QPointF p = kept().toPixel(x, y);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
                if (image.rect().contains(q) && (image.pixel(q) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF)) return true;
            }
        return false;
    }

    // How many pixels of a colour the kept canvas holds.
    static int keptCount(const QColor& colour) {
        const QImage image = kept().persistentImage();
        const QRgb wanted = colour.rgb() & 0xFFFFFF;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == wanted;
        return n;
    }
};
