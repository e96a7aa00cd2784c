#include "screens/parabola/Form6.h"

void Form6::Command3_Click() {}
void Form6::Command4_Click() {}
void Form6::Desenhar2_Click() {}
void Form6::Desenhar3_Click() {}
void Form6::Desenhar4_Click() {}
void Form6::Desenhar5_Click() {}
void Form6::Desenhar6_Click() {}
void Form6::Desenhar7_Click() {}
