/*
 * Declares the form lookups and the actions that the menu entries call.
 */
#pragma once
// What the menu entries do.
#include "shell/MenuBar.h"

namespace platform { class Form; }

namespace shell {

platform::Form& formOf(Window which);

enum class Help { Instructions, Syntax, Comments };
platform::Form& helpForm(Help which);

void showTopicFromHome(Window target);
void switchTopic(Window from, Window target);
void closePage(Window screen);
// Never returns, because the process ends inside it.
[[noreturn]] void abandonProgram();
void showHelp(Help which);

}  // namespace shell
