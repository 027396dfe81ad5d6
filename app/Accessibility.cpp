#include "Accessibility.h"

#include "Pictures.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A label showing nothing is decoration, which a screen reader should not stop at.
bool IsDecoration(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// A plain container of controls, such as the client area of a window: its
// children less the decoration.
class TContainerAccessible : public QAccessibleWidget {
public:
    explicit TContainerAccessible(QWidget* container) : QAccessibleWidget(container, QAccessible::Client) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !IsDecoration(child))
                children.append(child);
        return children;
    }
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    // The window and control classes carry no meta-object of their own, so
    // their objects come by under the name of the toolkit class they derive from.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QMainWindow")) {
        if (widget->property(AnnouncedAsDialogProperty).toBool())
            return new QAccessibleWidget(widget, QAccessible::Dialog);
        return nullptr;
    }
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (dynamic_cast<TImage*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // A plain container, such as the client area of a window.
    if (widget->metaObject() == &QWidget::staticMetaObject && !widget->isWindow())
        return new TContainerAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    (void)installed;
}
