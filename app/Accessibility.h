#pragma once

// What assistive technologies are told beyond what the toolkit tells by
// itself: pictures are announced as pictures, a window marked so is announced
// as a dialog, and labels without text are left out of the tree. Installed
// once, before the first window is built.
void InstallAccessibleInterfaces();
