#pragma once

#include <cstdint>
#include <vector>

#include "runtime/weak.h"

class PropertyBase;
class Widget;

/// Something whose widgets and properties a view can bind to by name: a component or a widget.
class Bindable : public Trackable {
public:
    const std::vector<Widget*>& widgets() const { return widgets_; }
    const std::vector<PropertyBase*>& properties() const { return properties_; }

    /// Grows whenever a property or the list of widgets changes.
    std::uint64_t revision() const { return revision_; }

    /// The highest revision of all: while it stands still, no view has anything to redraw.
    static std::uint64_t latestRevision() { return latestRevision_; }

protected:
    void touch() { revision_ = ++latestRevision_; }

private:
    friend class PropertyBase;
    friend class Widget;

    static inline std::uint64_t latestRevision_ = 0;

    std::vector<Widget*> widgets_;
    std::vector<PropertyBase*> properties_;
    std::uint64_t revision_ = 0;
};
