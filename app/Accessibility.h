#pragma once

// What assistive technologies are told beyond what the toolkit tells by
// itself: pictures are announced as pictures, a window marked so is announced
// as a dialog, and labels without text are left out of the tree. Installed
// once, before the first window is built.
void InstallAccessibleInterfaces();

// The property (bool) a window sets to be announced as a dialog; a property
// rather than a call, so that this file needs no knowledge of the window class.
inline constexpr char AnnouncedAsDialogProperty[] = "announcedAsDialog";
