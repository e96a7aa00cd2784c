/*
 * Reads the leading number of a text in two overloads, the QString one turning its text into UTF-8
 * and handing it to the std::string_view one. That one drops every blank, reads an optional sign,
 * a mantissa of digits with at most one ".", and an exponent only when it has digits. It then
 * rebuilds the number as "mantissa e exponent" and converts it with std::from_chars. A value too
 * large for a double gives nothing; one too small, and any other conversion failure, gives 0.
 */
#include "graph/NumeroInicial.h"

#include <QString>
#include <charconv>
#include <string>
#include <system_error>

namespace graph {

namespace {

bool éBranco(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool éDígito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> NúmeroInicial(std::string_view texto) {
    // Blanks count for nothing wherever they stand: "1 5" is 15.
    std::string s;
    s.reserve(texto.size());
    for (char c : texto)
        if (!éBranco(c)) s.push_back(c);

    std::size_t i = 0;
    bool negativo = false;
    // Only one sign is read: "+-1" stops at the "-" with no digits and so gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';

    std::string mantissa;           // digits and at most one "."
    int dígitos = 0;                // digits read
    int dígitosInteiros = 0;        // digits before the "."
    bool ponto = false;
    int primeiroNãoNulo = -1;       // place of the first non-zero digit
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (éDígito(c)) {
            if (c != '0' && primeiroNãoNulo < 0) primeiroNãoNulo = dígitos;
            ++dígitos;
            if (!ponto) ++dígitosInteiros;
            mantissa.push_back(c);
        } else if (c == '.' && !ponto) {
            ponto = true;
            mantissa.push_back(c);
        } else {
            break;
        }
    }
    // A lone sign or a lone "." has no digits and is 0.
    if (dígitos == 0) return 0.0;

    // An exponent counts only when it has digits of its own.
    long long expoente = 0;
    // The "i + 1" test needs at least one character after the "E": a text ending in "E" keeps
    // exponent 0, and so does "1E+" with no digits after its sign.
    if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        bool expoenteNegativo = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expoenteNegativo = s[j++] == '-';
        if (j < s.size() && éDígito(s[j])) {
            for (; j < s.size() && éDígito(s[j]); ++j)
                if (expoente < 100000) expoente = expoente * 10 + (s[j] - '0');
            if (expoenteNegativo) expoente = -expoente;
        }
    }
    // Digits that are all zero give 0 whatever the exponent: "0e99999" is 0.
    if (primeiroNãoNulo < 0) return 0.0;

    const std::string número = mantissa + "e" + std::to_string(expoente);
    double valor = 0;
    const auto [fim, erro] = std::from_chars(número.data(), número.data() + número.size(), valor);
    (void)fim;
    if (erro == std::errc::result_out_of_range) {
        // Too large is a failure; too small is as good as 0.
        const long long ordem = static_cast<long long>(dígitosInteiros) - primeiroNãoNulo - 1 + expoente;
        if (ordem > 0) return std::nullopt;
        return 0.0;
    }
    if (erro != std::errc()) return 0.0;
    // The sign was kept out of the mantissa text and is applied only here.
    return negativo ? -valor : valor;
}

std::optional<double> NúmeroInicial(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    return NúmeroInicial(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace graph
