/*
 * Carries out the menu actions by mapping each Window and Help value to its form's single instance
 * and calling show, unload or hide on it.
 */
#include "shell/Navigation.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Form.h"
#include "screens/billiards/Form3.h"
#include "screens/cubic/Form2.h"
#include "screens/ellipse/Form4.h"
#include "screens/general/Form10.h"
#include "screens/hyperbola/Form5.h"
#include "screens/parabola/Form6.h"
#include "shell/Form1.h"
#include "shell/Form7.h"
#include "shell/Form8.h"
#include "shell/Form9.h"

namespace shell {

// Each Window picks one form's instance, in the same order as the menu table's columns; a value
// outside the enum gets the home form.
platform::Form& formOf(Window which) {
    switch (which) {
    case Window::Home: return Form1::instance();
    case Window::Ellipse: return Form4::instance();
    case Window::Hyperbola: return Form5::instance();
    case Window::Parabola: return Form6::instance();
    case Window::General: return Form10::instance();
    case Window::Cubic: return Form2::instance();
    case Window::Billiards: return Form3::instance();
    }
    return Form1::instance();
}

platform::Form& helpForm(Help which) {
    switch (which) {
    case Help::Instructions: return Form7::instance();
    case Help::Syntax: return Form8::instance();
    case Help::Comments: return Form9::instance();
    }
    return Form7::instance();
}

void showTopicFromHome(Window target) { formOf(target).show(); }

// The screen is closed before the target is shown, so the screen left behind is already unloaded
// and reloaded hidden when the target opens.
void switchTopic(Window from, Window target) {
    closePage(from);
    formOf(target).show();
}

void closePage(Window screen) {
    platform::Form& form = formOf(screen);
    form.unload();
    // Hiding an unloaded form loads it again, hidden, with its start-up step.
    form.hide();
}

void abandonProgram() {
    // Ends at once: no window runs a step of its own, nothing is asked.
    std::fflush(nullptr);
    std::_Exit(0);
}

void showHelp(Help which) { helpForm(which).show(); }

}  // namespace shell
