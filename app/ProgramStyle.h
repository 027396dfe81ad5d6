#pragma once

// The application's style: the platform's own style, unchanged in everything
// it draws, except that a menu bar command the keyboard has reached is drawn
// highlighted even while its menu is closed, and that the icons of the toolbar
// and menu bar extension buttons are only fetched when first painted. A menu bar asks for that icon
// when it is created and the style reads it from an image file, which loads
// every image format plugin and its libraries into a program that never shows
// the button; deferring the fetch keeps them out of memory. Focus frames are
// drawn to be seen under any palette.
void InstallProgramStyle();
