#pragma once

// Makes the program's own controls known to the accessibility layer. Call once, before the
// window is built.
void installAccessibleControls();
