/*
 * Copies widget properties and child widgets into property maps that QML binds to. A refresh
 * compares revisions, adopts new widgets, refreshes children or rows, and then publishes the
 * properties that differ. Input travels the other way, from `send` or `edit` through the shared
 * context. A replaced mirror moves to the context's retired list, since views may still read it.
 */
#include "runtime/qt/mirror.h"

#include <QQmlEngine>

#include "runtime/qt/row_model.h"
#include "runtime/qt/variant.h"
#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"
#include "runtime/world.h"

void ValueMap::publish(const Values& values) {
    QVariantHash fresh;
    for (const auto& [name, value] : values) {
        // An existing entry is left as it was, so the comparison below still sees the old value.
        // Names absent from `values` keep their last one.
        const auto [known, isNew] = published_.try_emplace(name, value);
        if (isNew) {
            fresh.insert(QString::fromStdString(name), toVariant(value));
        } else if (known->second != value) {
            known->second = value;
            insert(QString::fromStdString(name), toVariant(value));
        }
    }
    // New names go in together, because each insertion rebuilds the object's type.
    if (!fresh.isEmpty()) insert(fresh);
}

Mirror::Mirror(MirrorContext& context, Widget* widget)
    : ValueMap(this), context_(context), widget_(widget), ofComponents_(!widget) {
    // A `unique_ptr` owns each mirror; without this, the QML engine might collect one that it was
    // handed.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (dynamic_cast<ListBase*>(widget)) {
        rows_ = std::make_unique<RowModel>(context, *widget);
        insert(QStringLiteral("rows"), QVariant::fromValue<QObject*>(rows_.get()));
    }
    refresh();
}

Mirror::~Mirror() = default;

void Mirror::refresh() {
    // A widget that is gone or detached just turns invisible; its other values stay as last
    // copied.
    if (!ofComponents_ && !(widget_ && widget_->attached())) return publish({{"visible", false}});

    const std::vector<Bindable*> current = sources();
    // The highest revision stands for all sources: one that moves from 4 to 8 beside another at 7
    // raises it from 7 to 8.
    std::uint64_t revision = 0;
    for (const Bindable* source : current) revision = std::max(revision, source->revision());
    const bool changed = std::exchange(revision_, revision) != revision;

    // Inside first: what a view does on becoming visible then finds its contents up to date.
    if (changed && !rows_) adoptWidgets(current);
    // Children track revisions of their own, so they are visited even when nothing changed here.
    for (const auto& [name, child] : children_) child->refresh();
    if (rows_) rows_->refresh();
    if (changed) copyProperties(current);
}

void Mirror::send(const QString& event, const QVariant& value) {
    context_.deliver(widget_, event.toStdString(), toJson(value));
}

void Mirror::edit(const QString& typed) {
    // Counts the typed text as already seen. If "ab" is typed and the widget keeps "a", the next
    // copy finds a difference and sends "a" back. Zeroing the revision forces that copy even when
    // the widget did not change.
    publish({{"text", typed.toStdString()}});
    revision_ = 0;
    send(QStringLiteral("edit"), typed);
}

std::vector<Bindable*> Mirror::sources() const {
    if (!ofComponents_) return {widget_};
    const std::vector<Component*> components = World::components();
    return {components.begin(), components.end()};
}

void Mirror::copyProperties(const std::vector<Bindable*>& sources) {
    Values values;
    for (const Bindable* source : sources) {
        for (const PropertyBase* property : source->properties()) {
            const std::string& name = property->name();
            // On a clash, a child widget wins over a property, and an earlier property over a
            // later one.
            if (children_.contains(name) || !values.emplace(name, property->toJson()).second) {
                context_.report("The name " + name + " is used twice");
            }
        }
    }
    publish(values);
}

void Mirror::adoptWidgets(const std::vector<Bindable*>& sources) {
    QVariantHash fresh;
    for (const Bindable* source : sources) {
        for (Widget* widget : source->widgets()) {
            if (hasOwnView(*widget)) continue;
            std::unique_ptr<Mirror>& child = children_[widget->name()];
            if (child && child->widget() == widget) continue;
            // Two attached widgets under one name are a fault, and the first keeps the place. Once
            // its widget is gone or detached, a newcomer takes over.
            if (child && child->widget() && child->widget()->attached()) {
                context_.report("The name " + widget->name() + " is used twice");
                continue;
            }
            if (child) context_.retired.push_back(std::move(child));
            child = std::make_unique<Mirror>(context_, widget);
            fresh.insert(QString::fromStdString(widget->name()), QVariant::fromValue<QObject*>(child.get()));
        }
    }
    if (!fresh.isEmpty()) insert(fresh);
}

bool hasOwnView(const Widget& widget) {
    const auto* overlay = dynamic_cast<const Overlay*>(&widget);
    return overlay && !overlay->view().empty();
}
