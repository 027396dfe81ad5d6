#include "Form4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : TForm({.name = "Form4", .caption = "Prevod jednotiek", .clientWidth = 594, .clientHeight = 298, .borderStyle = bsSingle, .windowIcon = true})
{
}
