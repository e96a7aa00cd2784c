#include "screens/parabola/Form6.h"

void Form6::DesenharParábolaV_Click() {}
void Form6::DesenharParábolaH_Click() {}
void Form6::Desenhar1_Click() {}
void Form6::Desenhar8_Click() {}
