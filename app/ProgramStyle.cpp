#include "ProgramStyle.h"

#include "BitBtn.h"
#include "Colors.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Stands for one standard icon of a style and fetches it from the style the
// first time anything about the icon is asked for.
class TDeferredStandardIcon : public QIconEngine {
public:
    TDeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return Icon().pixmap(size, mode, state); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return Icon().actualSize(size, mode, state); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Icon().availableSizes(mode, state); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("TDeferredStandardIcon"); }
    QIconEngine* clone() const override { return new TDeferredStandardIcon(*this); }

private:
    const QIcon& Icon()
    {
        if (!fetched_) {
            fetched_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool fetched_ = false;
    QIcon icon_;
};

class TProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Neither carries anything of the option or the widget into the icon.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new TDeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // The command of a menu bar that the keyboard has reached (Alt, F10, the
    // arrow keys) is drawn highlighted as an open one is: some styles mark it
    // only while its menu is open, which leaves a keyboard user without a clue.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && !(item->state & State_Sunken)) {
            QStyleOptionMenuItem highlighted = *item;
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // A push button shows the focus by a frame of its own (a stock
        // button draws one itself).
        if (element == CE_PushButton && (option->state & State_HasFocus) && !dynamic_cast<const TBitBtn*>(widget)) {
            QStyleOption frame = *option;
            frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
        }
    }

    // The focus shows in a colour that stands out from the control by at
    // least 3:1 under any palette: the platform styles draw it in a faint
    // shade of the highlight, which a dark or high-contrast palette all but
    // hides.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            if (!(option->state & State_KeyboardFocusChange))
                return;  // as the platform styles: only once the keyboard has moved the focus
            painter->save();
            const QPalette::ColorRole text = widget ? widget->foregroundRole() : QPalette::WindowText;
            painter->setPen(QPen(option->palette.color(text), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit && (option->state & State_HasFocus))
            DrawFieldFocus(option, painter);
    }

private:
    // A field's frame in the highlight colour where it shows on the field,
    // else in the field's text colour, just inside the style's own frame.
    static void DrawFieldFocus(const QStyleOption* option, QPainter* painter)
    {
        const QColor highlight = option->palette.color(QPalette::Highlight);
        const QColor field = option->palette.color(QPalette::Base);
        if (ContrastRatio(highlight, field) >= 3.0)
            return;  // the style's own highlighted frame shows
        painter->save();
        painter->setPen(option->palette.color(QPalette::Text));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

}  // namespace

void InstallProgramStyle()
{
    // Created by the name of the style the application chose, command line and environment included.
    QApplication::setStyle(new TProgramStyle(QApplication::style()->name()));
}
