#pragma once

#include <QQmlPropertyMap>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/ui/widget.h"

class Mirror;
class RowModel;

/// What the mirrors of one window share.
struct MirrorContext {
    /// Carries input from a view to its widget.
    std::function<void(Weak<Widget>, std::string event, nlohmann::json value)> deliver;
    std::function<void(const std::string& fault)> report;
    /// Mirrors whose widget has gone, and that a view may read until it has been laid out again.
    std::vector<std::unique_ptr<Mirror>> retired;
};

/// Named values for QML to read, which only the C++ side can change.
class ValueMap : public QQmlPropertyMap {
    Q_OBJECT

public:
    using Values = std::map<std::string, nlohmann::json>;

    ValueMap() : ValueMap(this) {}

    /// Notifies the views of those that differ from what they last saw.
    void publish(const Values& values);

protected:
    template <class Derived>
    explicit ValueMap(Derived* self) : QQmlPropertyMap(self, nullptr) {}

    QVariant updateValue(const QString& key, const QVariant&) override { return value(key); }

private:
    Values published_;
};

/// What QML sees of one widget, or of all the components of a scene: their properties and widgets by name.
/// It is a copy made between frames, so a view never meets a half-changed or dead widget.
class Mirror : public ValueMap {
    Q_OBJECT

public:
    /// Without a widget, it mirrors the components.
    explicit Mirror(MirrorContext& context, Widget* widget = nullptr);
    ~Mirror() override;

    void refresh();

    Widget* widget() const { return widget_; }

    Q_INVOKABLE void send(const QString& event, const QVariant& value = {});
    /// Sends what the player has typed. Should the controller refuse it, the view gets the old text back.
    Q_INVOKABLE void edit(const QString& typed);

private:
    std::vector<Bindable*> sources() const;
    void copyProperties(const std::vector<Bindable*>& sources);
    void adoptWidgets(const std::vector<Bindable*>& sources);

    MirrorContext& context_;
    Weak<Widget> widget_;
    bool ofComponents_;
    std::uint64_t revision_ = 0;
    std::map<std::string, std::unique_ptr<Mirror>> children_;
    std::unique_ptr<RowModel> rows_;
};

/// Whether the widget is an overlay that brings its own QML file.
bool hasOwnView(const Widget& widget);
