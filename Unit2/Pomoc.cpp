#include "Pomoc.h"

TPomoc* Pomoc = nullptr;

TPomoc::TPomoc()
    : TForm({.name = "Pomoc", .caption = "Pomoc", .clientWidth = 470, .clientHeight = 440, .borderStyle = bsSingle, .windowIcon = true})
{
}
