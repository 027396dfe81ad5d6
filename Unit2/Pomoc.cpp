#include "Pomoc.h"

#include "PomocLayout.h"

#include "app/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>

#include <algorithm>
#include <utility>

TPomoc* Pomoc = nullptr;

namespace {

// Below this the letters would run into each other.
constexpr int NarrowestStretch = 75;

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
    : TForm({.name = "Pomoc",
             .caption = "Pomoc",
             .clientWidth = 470,
             .clientHeight = 440,
             .borderStyle = bsSingle,
             .windowIcon = true,
             .announcedAsDialog = true})
{}

void TPomoc::BuildWindow()
{
    BuildControls(PomocLayout());
    // The two headings keep the group box's font as it is.
    QList<std::pair<QLabel*, int>> ownFont;
    for (const TControlRow& row : PomocLayout())
        if (row.kind == ckLabel && row.font.family)
            ownFont.append({Control<QLabel>(row.name), Scaled(row.width)});
    CondenseToWidths(ownFont);
}
