#pragma once

// Loads and shows the home window inside an existing QApplication.
void startProgram();
