#include "screens/billiards/motion.h"

#include <algorithm>
#include <cmath>

namespace bilhar {

namespace {

// A crossing found at t slightly behind the ball (a ball lying on a cushion,
// the rebound point itself) still counts as where the ball is: rounding puts
// such a root a few units in the last place either side of 0.
constexpr double kAtrás = 1e-9;
// The ends of a cushion (the corners of the hyperbolic table, the ends of the
// parabolic table's straight cushion) belong to it within rounding.
constexpr double kFolgaNasPontas = 1e-9;
// A radicand at the end of a sweep that rounding makes negative by no more than
// this is the vertex itself.
constexpr double kRadicandoNulo = 1e-9;
// A rebound whose x component is this small beside its length is vertical: an
// exactly vertical reflection leaves a few units in the last place.
constexpr double kQuaseVertical = 1e-12;
// A phase never makes more steps than this (the tables span 24 units: 2,401).
constexpr int kMáximoDePassos = 100000;

double comprimento(Ponto v) { return std::hypot(v.x, v.y); }

std::optional<double> raizDoRadicando(double r) {
    if (!std::isfinite(r)) return std::nullopt;
    if (r < 0) {
        if (r >= -kRadicandoNulo) return 0.0;
        return std::nullopt;
    }
    return std::sqrt(r);
}

// A curved cushion: the conic A x² + C y² + D x + E y + F = 0, the table on
// the side where it is negative, and the stretch of it that is a cushion.
struct Curva {
    double A, C, D, E, F;
    bool (*éTabela)(Ponto);
    Ponto gradiente(Ponto q) const { return {2 * A * q.x + D, 2 * C * q.y + E}; }
};

bool elipseToda(Ponto) { return true; }
bool parábolaAntesDaRecta(Ponto q) { return q.x <= 8 + kFolgaNasPontas; }
bool ramoEsquerdo(Ponto q) { return q.x < 0 && std::fabs(q.y) <= alturaDaMesaHiperbólica() + kFolgaNasPontas; }

constexpr Curva Elipse{16, 25, 0, 0, -1600, elipseToda};
constexpr Curva Parábola{0, 1, -8, 0, -64, parábolaAntesDaRecta};
constexpr Curva Hipérbole{16, -9, 0, 0, -144, ramoEsquerdo};

// The roots of a t² + b t + c = 0, in the form that keeps both accurate when
// a is tiny (a nearly level line on the parabola).
int raízes(double a, double b, double c, double t[2]) {
    if (a == 0) {
        if (b == 0) return 0;
        t[0] = -c / b;
        return 1;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) {
        // A line that touches the curve: rounding may leave the discriminant
        // a hair below 0.
        if (disc < -1e-12 * b * b) return 0;
        disc = 0;
    }
    const double s = std::sqrt(disc);
    const double q = -0.5 * (b + (b >= 0 ? s : -s));
    if (q == 0) {
        t[0] = 0;
        return 1;
    }
    t[0] = q / a;
    t[1] = c / q;
    return 2;
}

struct Candidato {
    double t;
    Batida batida;
};

void cruzarCurva(const Curva& k, Ponto p, Ponto u, std::optional<Candidato>& melhor) {
    const double a = k.A * u.x * u.x + k.C * u.y * u.y;
    const double b = 2 * k.A * p.x * u.x + 2 * k.C * p.y * u.y + k.D * u.x + k.E * u.y;
    const double c = k.A * p.x * p.x + k.C * p.y * p.y + k.D * p.x + k.E * p.y + k.F;
    double t[2];
    const int n = raízes(a, b, c, t);
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(t[i]) || t[i] < -kAtrás) continue;
        const Ponto q{p.x + t[i] * u.x, p.y + t[i] * u.y};
        if (!k.éTabela(q)) continue;
        const Ponto g = k.gradiente(q);
        // Only where the ball goes out of the table does the cushion stop it.
        if (g.x * u.x + g.y * u.y <= 0) continue;
        if (melhor && melhor->t <= t[i]) continue;
        const double ng = comprimento(g);
        melhor = Candidato{t[i], {q, true, {g.x / ng, g.y / ng}}};
    }
}

// A straight cushion x = at (vertical) or y = at, the ball leaving through it
// when it moves towards `sentido` (+1 or -1), between -extensão and extensão.
void cruzarRecta(bool vertical, double at, int sentido, double extensão, Ponto p, Ponto u,
                 std::optional<Candidato>& melhor) {
    const double velocidade = vertical ? u.x : u.y;
    if (velocidade * sentido <= 0) return;
    const double t = (at - (vertical ? p.x : p.y)) / velocidade;
    if (!std::isfinite(t) || t < -kAtrás) return;
    Ponto q{p.x + t * u.x, p.y + t * u.y};
    if (vertical) q.x = at;
    else q.y = at;
    if (std::fabs(vertical ? q.y : q.x) > extensão + kFolgaNasPontas) return;
    if (melhor && melhor->t <= t) return;
    melhor = Candidato{t, {q, false, {}}};
}

}  // namespace

double precisãoDoRato(double v) { return static_cast<float>(v); }

double alturaDaMesaHiperbólica() {
    static const double h = std::sqrt(880.0) / 3.0;
    return h;
}

double alturaDaTabelaParabólica() {
    static const double h = std::sqrt(128.0);
    return h;
}

std::optional<double> alturaDaParábola(double x) { return raizDoRadicando(64 + 8 * x); }

std::optional<double> alturaDaHipérbole(double x) { return raizDoRadicando((16 * x * x - 144) / 9); }

bool dentroDaElipse(Ponto p) { return !(p.x * p.x / 100 + p.y * p.y / 64 > 1); }

bool dentroDaParábola(Ponto p) {
    // Outside: on or beyond the straight cushion, or nearer the directrix
    // x = -10 than the focus (-6, 0).
    if (p.x >= 8) return false;
    return !(std::fabs(p.x + 10) < std::sqrt((p.x + 6) * (p.x + 6) + p.y * p.y));
}

namespace {
bool dentroDaCaixaHiperbólica(Ponto p) {
    const double h = alturaDaMesaHiperbólica();
    return !(p.x >= 8 || p.y < -h || p.y > h);
}
bool àDireitaDoRamo(Ponto p) { return !(p.x < -std::sqrt((9 * p.y * p.y + 144) / 16)); }
}  // namespace

bool dentroDaHipérbole(Ponto p) { return dentroDaCaixaHiperbólica(p) && àDireitaDoRamo(p); }

bool dentro(Mesa mesa, Ponto p) {
    switch (mesa) {
    case Mesa::Elíptica: return dentroDaElipse(p);
    case Mesa::Parabólica: return dentroDaParábola(p);
    case Mesa::Hiperbólica: return dentroDaHipérbole(p);
    }
    return false;
}

Verificação verificarBolas(Mesa mesa, Ponto vermelha, Ponto azul) {
    if (mesa == Mesa::Hiperbólica) {
        if (!dentroDaCaixaHiperbólica(vermelha)) return Verificação::VermelhaFora;
        if (!dentroDaCaixaHiperbólica(azul)) return Verificação::AzulFora;
        if (!àDireitaDoRamo(vermelha)) return Verificação::VermelhaFora;
        if (!àDireitaDoRamo(azul)) return Verificação::AzulFora;
        return Verificação::Dentro;
    }
    if (!dentro(mesa, vermelha)) return Verificação::VermelhaFora;
    if (!dentro(mesa, azul)) return Verificação::AzulFora;
    return Verificação::Dentro;
}

Ponto focoMaisPróximoDaElipse(Ponto v) {
    const double d1 = (v.x - 6) * (v.x - 6) + v.y * v.y;
    const double d2 = (v.x + 6) * (v.x + 6) + v.y * v.y;
    return d1 < d2 ? Ponto{6, 0} : Ponto{-6, 0};
}

std::optional<double> alturaNaLinhaDoFoco(Ponto v, double xAzul) {
    const double dx = v.x - FocoEsquerdoDaHipérbole.x;
    if (dx == 0) return std::nullopt;
    const double y = v.y * (xAzul - FocoEsquerdoDaHipérbole.x) / dx;
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

std::optional<Batida> batida(Mesa mesa, Ponto p, Ponto d) {
    const double l = comprimento(d);
    if (!(l > 0) || !std::isfinite(l)) return std::nullopt;
    const Ponto u{d.x / l, d.y / l};
    std::optional<Candidato> melhor;
    switch (mesa) {
    case Mesa::Elíptica:
        cruzarCurva(Elipse, p, u, melhor);
        break;
    case Mesa::Parabólica:
        cruzarCurva(Parábola, p, u, melhor);
        cruzarRecta(true, 8, +1, alturaDaTabelaParabólica(), p, u, melhor);
        break;
    case Mesa::Hiperbólica: {
        const double h = alturaDaMesaHiperbólica();
        cruzarCurva(Hipérbole, p, u, melhor);
        cruzarRecta(false, h, +1, 8, p, u, melhor);
        cruzarRecta(false, -h, -1, 8, p, u, melhor);
        cruzarRecta(true, 8, +1, h, p, u, melhor);
        break;
    }
    }
    if (!melhor) return std::nullopt;
    // A crossing found a hair behind the ball is where the ball is.
    if (melhor->t < 0) melhor->batida.ponto = p;
    return melhor->batida;
}

Ponto reflectir(Ponto u, Ponto n) {
    const double un = u.x * n.x + u.y * n.y;
    return {u.x - 2 * un * n.x, u.y - 2 * un * n.y};
}

int Fase::passos() const {
    const double distância = emY ? std::fabs(até.y - de.y) : std::fabs(até.x - de.x);
    if (!std::isfinite(distância)) return 1;
    // The small allowance keeps a roll whose length is a whole number of steps
    // from losing its last step to rounding.
    const double n = std::floor(distância / Passo + 1e-9) + 1;
    return static_cast<int>(std::min<double>(n, kMáximoDePassos));
}

Ponto Fase::posição(int passo) const {
    const double c0 = emY ? de.y : de.x;
    const double c1 = emY ? até.y : até.x;
    const double c = c0 + passo * (c1 >= c0 ? Passo : -Passo);
    const double corrida = c1 - c0;
    const double outra0 = emY ? de.x : de.y;
    const double outra1 = emY ? até.x : até.y;
    const double outra = corrida != 0 ? outra0 + (c - c0) * (outra1 - outra0) / corrida : outra0;
    return emY ? Ponto{outra, c} : Ponto{c, outra};
}

Tacada tacada(Mesa mesa, Ponto vermelha, Ponto azul) {
    Tacada t;
    // Two balls in one column make a vertical shot, rolled in y.
    const bool vertical = azul.x == vermelha.x;
    t.azul = Fase{azul, vermelha, vertical};
    const Ponto d{vermelha.x - azul.x, vermelha.y - azul.y};
    const std::optional<Batida> primeira = batida(mesa, vermelha, d);
    t.pontoDeBatida = primeira ? primeira->ponto : vermelha;
    t.vermelha = Fase{vermelha, t.pontoDeBatida, vertical};
    // Against a straight cushion the red ball stops.
    if (!primeira || !primeira->cónica) return t;

    const double l = comprimento(d);
    const Ponto saída = reflectir({d.x / l, d.y / l}, primeira->normal);
    const std::optional<Batida> segunda = batida(mesa, primeira->ponto, saída);
    const Ponto fim = segunda ? segunda->ponto : primeira->ponto;
    t.rebote = Fase{primeira->ponto, fim, std::fabs(saída.x) < kQuaseVertical * comprimento(saída)};
    return t;
}

}  // namespace bilhar
