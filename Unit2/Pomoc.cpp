#include "Pomoc.h"

#include "PomocLayout.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QList>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

TPomoc* Pomoc = nullptr;

namespace {

// Below this the letters would run into each other.
constexpr int NarrowestStretch = 75;

int TextWidth(const QFont& font, const QString& text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The face that stands in for the window font is wider at 12 pixels regular
// than the one the text was laid out for, so the long lines would run out of
// the group box and into their neighbours. The labels that set their own font
// keep its height and are condensed, all by one common stretch, to the widths
// their texts were laid out for: the text reads evenly, and the condensed face
// is loaded once rather than once per label.
void CondenseToWidths(const QList<std::pair<QLabel*, int>>& labels)
{
    int stretch = 100;
    for (const auto& [label, width] : labels)
        if (label->width() > width)
            stretch = std::min(stretch, int(100.0 * width / label->width()));
    if (stretch == 100)
        return;
    stretch = std::max(NarrowestStretch, stretch);

    const auto fits = [&labels](int candidate) {
        for (const auto& [label, width] : labels) {
            QFont font = label->font();
            font.setStretch(candidate);
            if (TextWidth(font, label->text()) > width)
                return false;
        }
        return true;
    };
    while (stretch > NarrowestStretch && !fits(stretch))
        --stretch;

    for (const auto& [label, width] : labels) {
        QFont font = label->font();
        font.setStretch(stretch);
        label->setFont(font);
        label->resize(TextWidth(font, label->text()), label->height());
    }
}

}  // namespace

TPomoc::TPomoc()
    : TForm({.name = "Pomoc", .caption = "Pomoc", .clientWidth = 470, .clientHeight = 440, .borderStyle = bsSingle, .windowIcon = true,
             .announcedAsDialog = true})
{
    BuildControls(PomocLayout());
    BindControls();
    // The two headings keep the group box's font as it is.
    QList<std::pair<QLabel*, int>> ownFont;
    for (const TControlRow& row : PomocLayout())
        if (row.kind == ckLabel && row.font.family)
            ownFont.append({Control<QLabel>(row.name), Scaled(row.width)});
    CondenseToWidths(ownFont);
}

void TPomoc::BindControls()
{
    const auto bind = [this](auto*& member, const char* name) {
        member = Control<std::remove_pointer_t<std::remove_reference_t<decltype(member)>>>(name);
    };
    bind(Info, "Info");
    bind(Label2, "Label2");
    bind(Label1, "Label1");
    bind(Label3, "Label3");
    bind(Label5, "Label5");
    bind(Label18, "Label18");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label4, "Label4");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label17, "Label17");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Label19, "Label19");
    bind(Label20, "Label20");
    bind(Label21, "Label21");
    bind(Label22, "Label22");
    bind(Label23, "Label23");
    bind(BitBtn1, "BitBtn1");
}
