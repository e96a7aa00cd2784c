#pragma once
// The menu bar that the home window and every topic screen carry.
class QMainWindow;

namespace shell {

enum class Window { Home, Ellipse, Hyperbola, Parabola, General, Cubic, Billiards };

// Adds the menu bar of `which` to its loaded window, with every entry named and
// captioned as that window has it.
void installMenuBar(QMainWindow* window, Window which);

}  // namespace shell
