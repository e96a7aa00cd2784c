// The animated construction of the ellipse on the "Construção" page.
#include "screens/ellipse/Form4.h"

void Form4::Check1_MouseDown(int, Qt::MouseButton) {}
void Form4::Recomeçar_Click() {}
