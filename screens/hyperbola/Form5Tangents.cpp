// The hyperbolas of the "Tangentes" page and their tangents.
#include "screens/hyperbola/Form5.h"

void Form5::DesenharHipérboleTangente1_Click() {}
void Form5::DesenharHipérboleTangente2_Click() {}
void Form5::Desenhar1_Click() {}
void Form5::Desenhar1A_Click() {}
void Form5::Desenhar2_Click() {}
void Form5::Desenhar2A_Click() {}
void Form5::Desenhar3_Click() {}
void Form5::Desenhar3A_Click() {}
