// The hyperbolas of the reduced equation on the "Gráficos" page.
#include "screens/hyperbola/Form5.h"

void Form5::DesenharHipérbole1_Click() {}
void Form5::DesenharHipérbole2_Click() {}
