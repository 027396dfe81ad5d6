#pragma once

// The rules every layout table keeps, checked while the window's layout is
// compiled: a table that breaks one does not compile.
//
//     constexpr TControlRow Rows[] = { ... };
//     static_assert(IsValidLayout(Rows));
//
// The compiler's message points at the line in IsValidLayout that names the
// broken rule.

#include "ControlTable.h"

#include <cstddef>
#include <span>
#include <string_view>

enum class TLayoutProblem {
    None,
    UnnamedRow,
    DuplicateName,
    ParentNotDeclaredBefore,  // no earlier row has the parent's name
    ParentHoldsNoControls,    // only group boxes hold controls
    PictureOnNonImage,
    ImageWithoutPicture,
    BorderOnNonEdit,
    ReadOnlyOnNonEdit,
    CheckedOnNonRadioButton,
    StockKindOnNonBitBtn,
    FixedSizeOnNonLabel,           // autoSize = false
    DesignWidthOnFixedSize,        // only a label sized to its text is stretched to a design width
    TextOnControlWithoutOne,       // images show none; bitmap buttons show their stock caption
    TabStopOnControlWithoutFocus,  // labels and images take no focus
    DuplicateTabOrder,             // two tab stops of one parent in the same place
};

namespace layout_check {

constexpr bool Same(const char* a, const char* b)
{
    return std::string_view(a) == std::string_view(b);
}

constexpr bool SameParent(const TControlRow& a, const TControlRow& b)
{
    return a.parent && b.parent ? Same(a.parent, b.parent) : a.parent == b.parent;
}

// The kind-specific fields a row may set.
constexpr TLayoutProblem FieldProblem(const TControlRow& row)
{
    if (row.picture && row.kind != ckImage)
        return TLayoutProblem::PictureOnNonImage;
    if (!row.picture && row.kind == ckImage)
        return TLayoutProblem::ImageWithoutPicture;
    if (row.border != ebSunken && row.kind != ckEdit)
        return TLayoutProblem::BorderOnNonEdit;
    if (row.readOnly && row.kind != ckEdit)
        return TLayoutProblem::ReadOnlyOnNonEdit;
    if (row.checked && row.kind != ckRadioButton)
        return TLayoutProblem::CheckedOnNonRadioButton;
    if (row.bitBtnKind != bkOK && row.kind != ckBitBtn)
        return TLayoutProblem::StockKindOnNonBitBtn;
    if (!row.autoSize && row.kind != ckLabel)
        return TLayoutProblem::FixedSizeOnNonLabel;
    if (row.designWidth != 0 && (row.kind != ckLabel || !row.autoSize || row.designWidth < 0))
        return TLayoutProblem::DesignWidthOnFixedSize;
    if (*row.text && (row.kind == ckImage || row.kind == ckBitBtn))
        return TLayoutProblem::TextOnControlWithoutOne;
    if (row.tabOrder >= 0 && (row.kind == ckLabel || row.kind == ckImage))
        return TLayoutProblem::TabStopOnControlWithoutFocus;
    return TLayoutProblem::None;
}

}  // namespace layout_check

// The first rule the table breaks, or None.
constexpr TLayoutProblem LayoutProblem(std::span<const TControlRow> rows)
{
    using namespace layout_check;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TControlRow& row = rows[i];
        if (!row.name || !*row.name)
            return TLayoutProblem::UnnamedRow;
        const TControlRow* parent = nullptr;
        for (std::size_t j = 0; j < i; ++j) {
            const TControlRow& earlier = rows[j];
            if (Same(earlier.name, row.name))
                return TLayoutProblem::DuplicateName;
            if (row.parent && Same(earlier.name, row.parent))
                parent = &earlier;
            if (row.tabOrder >= 0 && earlier.tabOrder == row.tabOrder && SameParent(earlier, row))
                return TLayoutProblem::DuplicateTabOrder;
        }
        if (row.parent && !parent)
            return TLayoutProblem::ParentNotDeclaredBefore;
        if (parent && parent->kind != ckGroupBox)
            return TLayoutProblem::ParentHoldsNoControls;
        if (const TLayoutProblem problem = FieldProblem(row); problem != TLayoutProblem::None)
            return problem;
    }
    return TLayoutProblem::None;
}

consteval bool IsValidLayout(std::span<const TControlRow> rows)
{
    switch (LayoutProblem(rows)) {
    case TLayoutProblem::None: return true;
    case TLayoutProblem::UnnamedRow: throw "a row without a name";
    case TLayoutProblem::DuplicateName: throw "two rows with the same name";
    case TLayoutProblem::ParentNotDeclaredBefore: throw "a parent that no earlier row declares";
    case TLayoutProblem::ParentHoldsNoControls: throw "a parent that is no group box";
    case TLayoutProblem::PictureOnNonImage: throw "a picture on a control that is no image";
    case TLayoutProblem::ImageWithoutPicture: throw "an image without a picture";
    case TLayoutProblem::BorderOnNonEdit: throw "a border on a control that is no edit field";
    case TLayoutProblem::ReadOnlyOnNonEdit: throw "read-only on a control that is no edit field";
    case TLayoutProblem::CheckedOnNonRadioButton: throw "checked on a control that is no radio button";
    case TLayoutProblem::StockKindOnNonBitBtn: throw "a stock kind on a control that is no bitmap button";
    case TLayoutProblem::FixedSizeOnNonLabel: throw "autoSize = false on a control that is no label";
    case TLayoutProblem::DesignWidthOnFixedSize: throw "a design width on a control that is no label sized to its text";
    case TLayoutProblem::TextOnControlWithoutOne: throw "a text on an image or a bitmap button";
    case TLayoutProblem::TabStopOnControlWithoutFocus: throw "a tab order on a label or an image";
    case TLayoutProblem::DuplicateTabOrder: throw "two tab stops of one parent with the same tab order";
    }
    throw "an unknown problem";
}
