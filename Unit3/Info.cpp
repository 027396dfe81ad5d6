/*
 * Sets up the about dialog, which has no window icon, and fills its client area from the control
 * table in InfoLayout.cpp.
 */
#include "Info.h"

#include "InfoLayout.h"

#include "app/Pictures.h"

#include <QLabel>

TInfo* Info = nullptr;

TInfo::TInfo()
    : TForm({.name = "Info",
             .caption = "O programe",
             .clientWidth = 273,
             .clientHeight = 191,
             .borderStyle = bsDialog,
             .windowIcon = false,
             .announcedAsDialog = true})
{}

void TInfo::BuildWindow()
{
    BuildControls(InfoLayout());
}
