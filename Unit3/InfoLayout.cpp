#include "InfoLayout.h"

#include "app/LayoutCheck.h"

namespace {

// Where "Verdana" is missing, the font substitutes of the windowing layer put a face of the same cut in its place.
constexpr TFontProperties TitleFont{"Verdana", 23, true, true};

// clang-format off
constexpr TControlRow Rows[] = {
    // The program icon at its natural 32 x 32 size in the top-left corner of its box; its corners show the window colour.
    {.name = "Image1", .kind = ckImage, .left = 16, .top = 16, .width = 33, .height = 33, .picture = ":/program_icon.picture",
     .accessibleName = "Ikona programu: stožiar s anténou Yagi a nápis WiFi"},
    // The blank at the end belongs to the title.
    {.name = "Label1", .kind = ckLabel, .left = 56, .top = 16, .text = "Spojomer ", .font = TitleFont, .fontColor = clBlue},
    {.name = "Label2", .kind = ckLabel, .left = 104, .top = 56, .text = "Verzia: 1.0", .font = fnWindowBold},
    // Empty: keeps its designed place and size.
    {.name = "Label5", .kind = ckLabel, .left = 24, .top = 120, .width = 216, .height = 13, .text = "", .autoSize = false},
    {.name = "BitBtn1", .kind = ckBitBtn, .left = 88, .top = 152, .width = 81, .height = 25, .bitBtnKind = bkClose, .tabOrder = 0},
};
// clang-format on
static_assert(IsValidLayout(Rows));

}  // namespace

std::span<const TControlRow> InfoLayout()
{
    return Rows;
}
