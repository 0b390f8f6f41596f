#pragma once

#include <QQuickItem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/widget.h"

/// A widget and the item that draws it.
struct BoundControl {
    Widget* widget;
    QQuickItem* item;
    /// The number of its list row, or its place among the controls of the same name.
    int index = 0;
};

/// Reads the screen as a player would see it.
class Inspector {
public:
    explicit Inspector(QQuickItem& stage) : stage_(stage) {}

    /// The visible controls, from the bottom to the top.
    std::vector<BoundControl> controls() const;
    nlohmann::json describe(const BoundControl& control) const;

    /// Whether the middle of the item is in sight inside the window, with nothing that takes taps over it.
    bool reachable(QQuickItem& item) const;
    QPointF centre(const QQuickItem& item) const;
    /// Whether a touch there lands in the window. A touch is made at whole pixels, and the right and bottom edges lie
    /// outside.
    bool inWindow(QPointF scenePoint) const;

    /// Scrolls whatever holds the item until it is in sight.
    void scrollTo(QQuickItem& item) const;
    /// Scrolls the list that holds the widget to its row, which may not have been drawn yet.
    void scrollToRowOf(const Widget& widget) const;

    /// The visible item of that object name whose `index` matches, or null.
    QQuickItem* findItem(const QString& objectName, int index) const;

    /// Visible texts that do not fit their place.
    std::vector<std::string> cutTexts() const;
    /// The paths of the widgets on screen that no view binds.
    std::vector<std::string> unboundWidgets() const;

private:
    QQuickItem& stage_;
};

/// Every widget of the world that is on screen.
std::vector<Widget*> widgetsOnScreen();

/// The position on the board as SFEN, on a screen that has one.
std::optional<std::string> boardPosition();

/// As `tutorialDialog.yes`.
std::string pathOf(const Widget& widget);
/// Whether `name` is the widget's name, or the end of its path.
bool goesBy(const Widget& widget, const std::string& name);
/// The number of the innermost list row that the widget is or belongs to.
std::optional<int> rowOf(const Widget& widget);
/// The values of its properties, by name.
nlohmann::json stateOf(const Bindable& owner);
