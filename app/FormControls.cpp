// Turns a window's layout table into widgets.

#include "Form.h"

#include "Fonts.h"
#include "Pictures.h"
#include "Scaling.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

QWidget* CreateLabel(const TControlRow& row, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(row.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label with a colour of its own paints it behind its text (SetDesignColors);
    // one without shows its parent's colour, which it leaves showing through,
    // so that the shade the style gives the inside of a group box stays whole.
    return label;
}

QWidget* CreateEdit(const TControlRow& row, QWidget* parent)
{
    auto* edit = new TEdit(row.border, parent);
    edit->setText(QString::fromUtf8(row.text));
    edit->setReadOnly(row.readOnly);
    return edit;
}

QWidget* CreateRadioButton(const TControlRow& row, QWidget* parent)
{
    auto* radio = new QRadioButton(QString::fromUtf8(row.text), parent);
    radio->setChecked(row.checked);  // before any handler is connected: no event at creation
    return radio;
}

QWidget* CreateButton(const TControlRow& row, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(row.text), parent);
    button->setAutoDefault(false);
    return button;
}

QWidget* CreateGroupBox(const TControlRow& row, QWidget* parent)
{
    return new QGroupBox(QString::fromUtf8(row.text), parent);
}

// Only the selected radio button of a parent is a tab stop (all of them when none is selected).
void UpdateRadioTabStops(QWidget* parent)
{
    const QList<QRadioButton*> group = parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anySelected = std::any_of(group.begin(), group.end(), [](const QRadioButton* r) { return r->isChecked(); });
    for (QRadioButton* radio : group)
        radio->setFocusPolicy(radio->isChecked() || !anySelected ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void TForm::BuildControls(std::span<const TControlRow> rows)
{
    QHash<QString, QWidget*> created;
    for (const TControlRow& row : rows) {
        QWidget* parent = client_;
        if (row.parent) {
            parent = created.value(QString::fromUtf8(row.parent));
            if (!parent)
                MissingControl(row.parent);
        }

        QWidget* widget = nullptr;
        switch (row.kind) {
        case ckLabel: widget = CreateLabel(row, parent); break;
        case ckEdit: widget = CreateEdit(row, parent); break;
        case ckRadioButton: widget = CreateRadioButton(row, parent); break;
        case ckButton: widget = CreateButton(row, parent); break;
        case ckBitBtn: widget = new TBitBtn(row.bitBtnKind, layoutScale_, parent); break;
        case ckGroupBox: widget = CreateGroupBox(row, parent); break;
        case ckImage: widget = new TImage(QString::fromUtf8(row.picture ? row.picture : ""), layoutScale_, parent); break;
        }
        widget->setObjectName(QString::fromUtf8(row.name));
        if (row.font.family)
            widget->setFont(ControlFont(row.font, layoutScale_));
        if (!row.color.IsInherited() || !row.fontColor.IsInherited())
            SetDesignColors(widget, row.color, row.fontColor);
        if (row.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.accessibleDescription)
            widget->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));

        QSize size(Scaled(row.width), Scaled(row.height));
        if (row.kind == ckLabel && row.autoSize) {
            const QString text = QString::fromUtf8(row.text);
            if (row.designWidth > 0)
                widget->setFont(StretchedToWidth(widget->font(), text, Scaled(row.designWidth)));
            size = QSize(TextWidth(widget->font(), text), TextHeight(widget->font()));
        } else if (row.kind == ckImage && size.isEmpty()) {
            size = static_cast<TImage*>(widget)->PictureSize();
        }
        widget->setGeometry(Scaled(row.left), Scaled(row.top), size.width(), size.height());

        if (row.kind == ckBitBtn && row.bitBtnKind == bkOK && !defaultButton_)
            SetDefaultButton(static_cast<TBitBtn*>(widget));
        if (row.kind == ckRadioButton) {
            auto* radio = static_cast<QRadioButton*>(widget);
            connect(radio, &QRadioButton::toggled, this, [parent] { UpdateRadioTabStops(parent); });
        }
        created.insert(widget->objectName(), widget);
    }

    // The tab sequence: the tab stops of one parent by tabOrder, a group box's
    // own tab stops taking the group box's place.
    tabStops_.clear();
    const auto appendTabStops = [&](auto& self, const char* parentName) -> void {
        std::vector<const TControlRow*> siblings;
        for (const TControlRow& row : rows) {
            const bool sameParent = parentName ? row.parent && qstrcmp(row.parent, parentName) == 0 : row.parent == nullptr;
            if (sameParent && row.tabOrder >= 0)
                siblings.push_back(&row);
        }
        std::stable_sort(siblings.begin(), siblings.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
        for (const TControlRow* row : siblings) {
            if (row->kind == ckGroupBox)
                self(self, row->name);
            else
                tabStops_.append(created.value(QString::fromUtf8(row->name)));
        }
    };
    appendTabStops(appendTabStops, nullptr);
    for (qsizetype i = 0; i + 1 < tabStops_.size(); ++i)
        QWidget::setTabOrder(tabStops_[i], tabStops_[i + 1]);

    // Controls that could take the focus but are no tab stops are reached by the mouse only.
    for (const TControlRow& row : rows) {
        QWidget* widget = created.value(QString::fromUtf8(row.name));
        if (row.tabOrder < 0 && (widget->focusPolicy() & Qt::TabFocus))
            widget->setFocusPolicy(Qt::ClickFocus);
    }
    for (QWidget* parent : created)
        if (qobject_cast<QGroupBox*>(parent))
            UpdateRadioTabStops(parent);
    UpdateRadioTabStops(client_);
    WatchButtons();

    // A window announced as a dialog is described by its text, read out when it opens.
    if (announcedAsDialog_) {
        QStringList texts;
        for (const TControlRow& row : rows)
            if ((row.kind == ckLabel || row.kind == ckGroupBox) && *row.text)
                texts.append(QString::fromUtf8(row.text).simplified());
        setAccessibleDescription(texts.join(u' '));
    }
}
