#include "Info.h"

#include "InfoLayout.h"

#include "app/Pictures.h"

#include <QLabel>

TInfo* Info = nullptr;

TInfo::TInfo()
    : TForm({.name = "Info", .caption = "O programe", .clientWidth = 273, .clientHeight = 191, .borderStyle = bsDialog, .windowIcon = false,
             .announcedAsDialog = true})
{
    BuildControls(InfoLayout());
    Image1 = Control<TImage>("Image1");
    Label1 = Control<QLabel>("Label1");
    Label2 = Control<QLabel>("Label2");
    Label5 = Control<QLabel>("Label5");
    BitBtn1 = Control<TBitBtn>("BitBtn1");
}
