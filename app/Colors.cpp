/*
 * Works out the colours a control is painted with from its design colours and its parent's
 * palette, and keeps them right as palettes change. The three setters fetch the control's one
 * TDesignColors object, store their values in it and call Apply, which writes the control's
 * palette. The same object filters the control's events and calls Apply again after a change of
 * palette or parent. Text colours the design gives on a system background go through Readable,
 * which measures them with ContrastRatio.
 */
#include "Colors.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

QColor TColorValue::Resolve(const QPalette& palette) const
{
    switch (source_) {
    case TSource::Rgb: return QColor::fromRgb(rgb_);
    case TSource::BtnFace: return palette.color(QPalette::Button);
    // The field background, Base, and not the palette role that is itself called Window.
    case TSource::Window: return palette.color(QPalette::Base);
    case TSource::Inherited:
    case TSource::WindowText: break;
    }
    return palette.color(QPalette::WindowText);
}

namespace {

double Linear(int channel)
{
    // Undoes the sRGB gamma on a channel of 0 to 255; channels up to 10 (10 / 255 = 0.039) fall on
    // the straight part.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

// A share of 0 gives the first colour and 1 the second; black to white at 0.5 gives 128 in each
// channel. Alpha is dropped.
QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The design colour where it reads on the background; otherwise the nearest
// mix of it with the system's text colour (or with black or white, should
// that not read either) that does.
QColor Readable(const QColor& design, const QColor& background, QColor systemText)
{
    // Pure red has a contrast of about 4.0 on white, so 4.0 is asked of it here and not 4.5.
    const double wanted = std::min(ReadableContrast, ContrastRatio(design, Qt::white));
    if (ContrastRatio(design, background) >= wanted)
        return design;
    // At a luminance of 0.18 black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so
    // whichever is picked meets the wanted contrast. The search below needs an end point that
    // reads.
    if (ContrastRatio(systemText, background) < wanted)
        systemText = RelativeLuminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    double low = 0.0;
    double high = 1.0;
    // Halves the range twelve times, down to 1/4096, finer than one channel step. High moves only
    // to shares that were found to read, so it is high that is returned.
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Mix(design, systemText, middle), background) >= wanted ? high : low) = middle;
    }
    return Mix(design, systemText, high);
}

bool IsBlack(TColorValue color)
{
    return color == clBlack;
}

// The roles a control draws its text in: a field its text (its own flat
// border in the window text), the others the window and button text.
QList<QPalette::ColorRole> TextRoles(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control))
        return {QPalette::Text, QPalette::WindowText};
    return {QPalette::WindowText, QPalette::ButtonText};
}

// A control's design colours, applied again whenever its palette changes.
class TDesignColors : public QObject {
public:
    explicit TDesignColors(QWidget* control) : QObject(control), control_(control) { control->installEventFilter(this); }

    // Returns the object already attached, so that a setter changing one colour finds the other
    // still stored. A new one is owned by the control and goes with it.
    static TDesignColors* Of(QWidget* control)
    {
        // Not a meta-object class of its own: found by its C++ type.
        for (QObject* child : control->children())
            if (auto* colors = dynamic_cast<TDesignColors*>(child))
                return colors;
        return new TDesignColors(control);
    }

    TColorValue background;
    TColorValue text;

    void Apply()
    {
        // setPalette below sends the control a PaletteChange at once; without this flag the filter
        // would call Apply without end.
        applying_ = true;
        const QWidget* parent = control_->parentWidget();
        // Taken from the parent because the control's own palette already holds what an earlier
        // Apply wrote.
        const QPalette system = parent ? parent->palette() : QApplication::palette(control_);
        QPalette palette = control_->palette();
        const QPalette::ColorRole backgroundRole = control_->backgroundRole();

        QColor shown = system.color(backgroundRole);
        if (!background.IsInherited()) {
            shown = background.Resolve(system);
            palette.setColor(backgroundRole, shown);
            control_->setAutoFillBackground(true);
        }

        for (const QPalette::ColorRole role : TextRoles(control_)) {
            if (background.IsFixed()) {
                const QColor fixed = text.IsFixed() ? text.Resolve(system) : QColor(Qt::black);
                palette.setColor(QPalette::Active, role, fixed);
                palette.setColor(QPalette::Inactive, role, fixed);
                palette.setColor(QPalette::Disabled, role, Mix(fixed, shown, 0.5));
                continue;
            }
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                QColor colour = system.color(group, role);
                // Design black and disabled text keep the system's colour for their group.
                if (text.IsFixed() && !IsBlack(text) && group != QPalette::Disabled)
                    colour = Readable(text.Resolve(system), shown, colour);
                palette.setColor(group, role, colour);
            }
        }
        control_->setPalette(palette);
        applying_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new parent counts too, since the system colours are read from it.
        if (watched == control_ && !applying_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange ||
             event->type() == QEvent::ParentChange))
            Apply();
        return false;
    }

private:
    QWidget* control_;
    bool applying_ = false;
};

}  // namespace

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: black and
// white give 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Both values are stored before the one Apply, so the text is judged against the new background.
void SetDesignColors(QWidget* control, TColorValue background, TColorValue text)
{
    TDesignColors* colors = TDesignColors::Of(control);
    colors->background = background;
    colors->text = text;
    colors->Apply();
}

void SetDesignTextColor(QWidget* control, TColorValue text)
{
    TDesignColors* colors = TDesignColors::Of(control);
    colors->text = text;
    colors->Apply();
}

// A fixed background with no fixed text colour stored turns the text black.
void SetDesignBackground(QWidget* control, TColorValue background)
{
    TDesignColors* colors = TDesignColors::Of(control);
    colors->background = background;
    colors->Apply();
}
