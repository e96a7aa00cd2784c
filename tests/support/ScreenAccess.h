#pragma once
// A topic screen as its tests reach it: the form, its graph window, the two
// canvases and its controls by name. Form is the screen's form class (it
// offers instance(), janela() and controlo<T>(name)).
#include <QString>
#include <utility>

#include "graph/JanelaDeDesenho.h"
#include "platform/Canvas.h"

template <class Form>
class ScreenAccess {
protected:
    static Form& form() { return Form::instance(); }
    static graph::JanelaDeDesenho& janela() { return form().janela(); }
    static platform::Canvas& kept() { return *janela().Picture1(); }
    static platform::Canvas& live() { return *janela().Picture2(); }

    // Which of the two canvases show now: kept, live.
    static std::pair<bool, bool> canvasesShown() { return {kept().isVisible(), live().isVisible()}; }

    // A control of the loaded screen; a missing one ends the test at once.
    template <class T = QWidget>
    static T* control(const QString& name) {
        T* found = form().template controlo<T>(name);
        if (!found) qFatal("the screen has no control %s", qPrintable(name));
        return found;
    }
};
