/*
 * Counts a loop's passes, or finds its final counter, by running percorrer with trivial bodies.
 */
#include "graph/construction/countingLoops.h"

namespace construcao {

int passagens(const Contagem& contagem) {
    int n = 0;
    percorrer(contagem, [&n](float) { ++n; });
    return n;
}

float valorFinal(const Contagem& contagem) { return percorrer(contagem, [](float) {}); }

}  // namespace construcao
