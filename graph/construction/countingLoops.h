#pragma once
// The counting loops of the animated constructions, and the world points they
// place things at. Pure functions of numbers, no widgets.
//
// A construction keeps its loop counters in single precision, advanced by
// adding a single-precision step, and hands its positions to the canvas in
// single precision: the number of frames of every step, and the last counter
// value that a later drawing starts from, follow from that arithmetic.

// (An ASCII name: moc, which reads every header a test includes, cannot
// parse a namespace with accents.)
namespace construcao {

// A counting loop of single precision: it runs while the counter has not
// passed its end (not above it when rising, not below it when falling).
struct Contagem {
    float início;
    float fim;
    float passo;

    bool continua(float contador) const { return passo > 0 ? contador <= fim : contador >= fim; }
};

// Runs corpo(contador) for every pass and returns the first counter value
// past the end, the value the counter holds once the loop is over.
template <class Corpo>
float percorrer(const Contagem& contagem, Corpo&& corpo) {
    float contador = contagem.início;
    for (; contagem.continua(contador); contador += contagem.passo) corpo(contador);
    return contador;
}

// Number of passes of a loop, and the counter once it is over.
int passagens(const Contagem& contagem);
float valorFinal(const Contagem& contagem);

// A world point of a construction canvas, as the canvas is given it.
struct Ponto {
    float x;
    float y;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};

// Positions are worked out in double precision and handed over in single.
constexpr float simples(double valor) { return static_cast<float>(valor); }

// The corner of a dot picture whose disc stands on centro: pictures are
// placed by their top-left corner, and a disc sits desvio right of and below
// it (each screen has its own desvio for its pictures).
constexpr Ponto cantoDoDisco(Ponto centro, double desvio) {
    return {simples(centro.x - desvio), simples(centro.y + desvio)};
}

}  // namespace construcao
