#pragma once
// Straight lines as the tangent buttons draw them on a drawing window.
#include <QColor>

#include "graph/conics.h"

namespace platform {
class Canvas;
}

namespace graph {

// Both canvases, or the kept one alone.
struct Telas {
    platform::Canvas& kept;
    platform::Canvas* live = nullptr;
};

// Which ordinates a dotted line keeps: -12 ≤ y ≤ 12, or -12 < y < 12.
enum class TesteDaJanela { LimitesIncluídos, LimitesExcluídos };

// A vertical line from top to bottom of the window in one stroke; any other
// dot by dot at every x from -12 to 12 (the running sum of the general
// curves' sweep), where y passes the window test; the kept canvas first.
void recta(const conics::Line& linha, const QColor& cor, TesteDaJanela teste, Telas telas);

}  // namespace graph
