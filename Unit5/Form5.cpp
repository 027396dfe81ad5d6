#include "Form5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : TForm({.name = "Form5", .caption = "Výpočet Fresnelovej zóny", .clientWidth = 466, .clientHeight = 441, .borderStyle = bsSingle, .windowIcon = true})
{
}
