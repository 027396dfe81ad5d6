#include "Info.h"

TInfo* Info = nullptr;

TInfo::TInfo()
    : TForm({.name = "Info", .caption = "O programe", .clientWidth = 273, .clientHeight = 191, .borderStyle = bsDialog, .windowIcon = false})
{
}
