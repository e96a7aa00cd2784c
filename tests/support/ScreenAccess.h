#pragma once
// A topic screen as its tests reach it: the form, its graph window, the two
// canvases and its controls by name. `Screen` is the form's class, with its
// instance() and janela().
#include <QString>
#include <utility>

#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"

template <class Screen>
class ScreenAccess {
protected:
    static Screen& form() { return Screen::instance(); }
    static graph::JanelaDeDesenho& janela() { return form().janela(); }
    static platform::Canvas& kept() { return *janela().Picture1(); }
    static platform::Canvas& live() { return *janela().Picture2(); }

    // Which of the two canvases show now: kept, live.
    static std::pair<bool, bool> canvasesShown() { return {kept().isVisible(), live().isVisible()}; }

    // A control of the loaded screen; a missing one ends the test at once.
    template <class T>
    static T* control(const QString& name) {
        T* found = form().template controlo<T>(name);
        if (!found) qFatal("the screen has no control %s", qPrintable(name));
        return found;
    }
};
