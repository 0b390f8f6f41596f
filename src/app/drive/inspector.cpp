/*
 * Turns the tree of Qt Quick items under the stage into controls, texts and touch points. The tree
 * is walked in paint order, and an item stands for a widget when its `model` property holds a
 * mirror or the rows of a list. Reachability and scrolling work on the middle of an item in scene
 * coordinates. The functions outside the class read the world's widgets instead, and comparing the
 * two sides shows which widgets no view binds. Nothing is kept between calls, so a `BoundControl`
 * holds only until the screen changes.
 */
#include "app/drive/inspector.h"

#include <QQuickWindow>

#include <set>

#include "runtime/qt/mirror.h"
#include "runtime/qt/row_model.h"
#include "runtime/ui/list.h"
#include "runtime/world.h"

namespace {

enum class Items { Visible, All };

// Unless all items are asked for, a hidden one takes its whole branch with it. The sort has to be
// stable, so that children of equal z keep their order: z values 1, 0, 0 are visited as second,
// third, first.
void collect(QQuickItem& item, Items which, std::vector<QQuickItem*>& found) {
    if (which == Items::Visible && !item.isVisible()) return;
    found.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) collect(*child, which, found);
}

/// The item and all inside it, in the order they are painted.
std::vector<QQuickItem*> itemsOf(QQuickItem& root, Items which = Items::Visible) {
    std::vector<QQuickItem*> found;
    collect(root, which, found);
    return found;
}

template <class Model>
Model* modelOf(const QQuickItem& item) {
    return qobject_cast<Model*>(item.property("model").value<QObject*>());
}

Widget* widgetOf(const QQuickItem& item) {
    if (const auto* mirror = modelOf<Mirror>(item)) return mirror->widget();
    const auto* rows = modelOf<RowModel>(item);
    return rows ? rows->list() : nullptr;
}

bool isText(const QQuickItem& item) {
    return item.inherits("QQuickText");
}

/// The pixel that a touch at the point presses.
QPointF touched(QPointF scenePoint) {
    return scenePoint.toPoint();
}

/// As the items' own hit test, which leaves the right and bottom edges out.
bool covers(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

// The point must lie within the item itself and within each ancestor that clips; one that does not
// clip may be smaller than what it holds. Each test is made in that ancestor's own coordinates.
bool inSight(const QQuickItem& item, QPointF scenePoint) {
    for (const QQuickItem* enclosing = &item; enclosing; enclosing = enclosing->parentItem()) {
        const bool bounds = enclosing == &item || enclosing->clip();
        if (bounds && !covers(enclosing->boundingRect(), enclosing->mapFromScene(scenePoint))) return false;
    }
    return true;
}

std::string shownText(QQuickItem& item) {
    QStringList lines;
    for (const QQuickItem* inner : itemsOf(item)) {
        if (isText(*inner)) lines << inner->property("text").toString();
    }
    lines.removeAll(QString());
    return lines.join('\n').toStdString();
}

/// The innermost row that the widget is or belongs to, or null.
const Widget* enclosingRow(const Widget* widget) {
    while (widget && !dynamic_cast<const ListBase*>(widget->parent())) widget = widget->parent();
    return widget;
}

void collectOnScreen(const Bindable& owner, std::vector<Widget*>& found) {
    for (Widget* widget : owner.widgets()) {
        if (!widget->visible()) continue;
        found.push_back(widget);
        collectOnScreen(*widget, found);
    }
}

}  // namespace

std::vector<BoundControl> Inspector::controls() const {
    std::vector<BoundControl> controls;
    std::map<const Widget*, std::size_t> places;
    std::map<std::string, int> namesakes;
    for (QQuickItem* item : itemsOf(stage_)) {
        Widget* widget = widgetOf(*item);
        if (!widget || !widget->onScreen()) continue;
        // Of several items that bind one widget, the one that takes its taps stands for it, else the outermost.
        if (const auto [place, isNew] = places.try_emplace(widget, controls.size()); isNew) {
            // A widget in a list takes its row's number. Others count up by name from 0, so three
            // widgets of one name, none of them in a row, get 0, 1 and 2 in paint order.
            controls.push_back({widget, item, rowOf(*widget).value_or(namesakes[widget->name()]++)});
        } else if (QQuickItem*& chosen = controls[place->second].item;
                   !chosen->acceptedMouseButtons() && item->acceptedMouseButtons()) {
            chosen = item;
        }
    }
    return controls;
}

nlohmann::json Inspector::describe(const BoundControl& control) const {
    const Widget& widget = *control.widget;
    const QRectF place = control.item->mapRectToItem(&stage_, control.item->boundingRect());
    nlohmann::json state = stateOf(widget);
    state.erase("visible");
    if (widget.kind() == "list") state["count"] = widget.widgets().size();
    const std::string text = widget.kind() == "input" ? state.value("text", "") : shownText(*control.item);
    return {{"name", widget.name()},
            {"index", control.index},
            {"path", pathOf(widget)},
            {"kind", widget.kind()},
            {"text", text},
            {"rect", {qRound(place.x()), qRound(place.y()), qRound(place.width()), qRound(place.height())}},
            {"reachable", reachable(*control.item)},
            {"state", state}};
}

// The item must lie under the stage, since the climb ends only there. At each level, the siblings
// painted over the branch are searched for something that takes the tap. The item's own children
// are not, so a tap that lands on one still counts.
bool Inspector::reachable(QQuickItem& item) const {
    const QPointF point = touched(centre(item));
    if (!inWindow(point) || !inSight(item, point)) return false;

    // Texts are passed over even where they accept buttons, so a label over a control does not
    // count as cover.
    const auto takesTap = [point](const QQuickItem* other) {
        return other->acceptedMouseButtons() && other->isEnabled() && !isText(*other) && inSight(*other, point);
    };
    for (QQuickItem* branch = &item; branch != &stage_; branch = branch->parentItem()) {
        bool later = false;
        for (QQuickItem* sibling : branch->parentItem()->childItems()) {
            // With the branch at z 0, an earlier sibling at 0 lies below it, while a later one at
            // 0, or any at 1, lies above. `later` is set after this test, so the branch never
            // covers itself.
            const bool above = sibling->z() > branch->z() || (later && sibling->z() == branch->z());
            if (above && std::ranges::any_of(itemsOf(*sibling), takesTap)) return false;
            later = later || sibling == branch;
        }
    }
    return true;
}

QPointF Inspector::centre(const QQuickItem& item) const {
    return item.mapToScene(item.boundingRect().center());
}

// In a window 400 wide, x 399.4 is pressed at 399 and lies inside, while 399.6 becomes 400 and
// lies outside. Without a window no point is inside.
bool Inspector::inWindow(QPointF scenePoint) const {
    const QQuickWindow* window = stage_.window();
    return window && covers(QRectF(0, 0, window->width(), window->height()), touched(scenePoint));
}

// Works from the innermost flickable outwards and measures the centre anew for each, since the
// inner scroll may just have moved the item.
void Inspector::scrollTo(QQuickItem& item) const {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        QMetaObject::invokeMethod(view, "cancelFlick");
        const QPointF point = view->mapFromScene(centre(item));
        // An item 50 high with its middle at 450, in a view 400 high, is clamped to 375, so the
        // offset grows by 75. One larger than the view is centred: the margin stops at half the
        // view, which also keeps the clamp's lower bound from passing its upper one.
        const auto bringIn = [view](const char* offset, qreal position, qreal extent, qreal size) {
            const qreal margin = std::min(size, extent) / 2;
            const qreal shift = position - std::clamp(position, margin, extent - margin);
            if (shift != 0) view->setProperty(offset, view->property(offset).toReal() + shift);
        };
        bringIn("contentX", point.x(), view->width(), item.width());
        bringIn("contentY", point.y(), view->height(), item.height());
    }
}

void Inspector::scrollToRowOf(const Widget& widget) const {
    constexpr int contain = 4;  // ListView.Contain
    const Widget* row = enclosingRow(&widget);
    if (!row) return;
    for (QQuickItem* item : itemsOf(stage_)) {
        if (item->inherits("QQuickItemView") && widgetOf(*item) == row->parent()) {
            QMetaObject::invokeMethod(item, "positionViewAtIndex", Q_ARG(int, *rowOf(*row)), Q_ARG(int, contain));
        }
    }
}

QQuickItem* Inspector::findItem(const QString& objectName, int index) const {
    for (QQuickItem* item : itemsOf(stage_)) {
        if (item->objectName() == objectName && item->property("index") == index) return item;
    }
    return nullptr;
}

std::vector<std::string> Inspector::cutTexts() const {
    constexpr qreal tolerance = 2;
    std::vector<std::string> cut;
    for (const QQuickItem* item : itemsOf(stage_)) {
        if (!isText(*item)) continue;
        const bool tooWide = item->property("contentWidth").toReal() > item->width() + tolerance;
        // Height is judged only from two lines up, so a single line in a box lower than the line
        // itself is not reported.
        const bool tooHigh = item->property("lineCount").toInt() > 1 &&
                             item->property("contentHeight").toReal() > item->height() + tolerance;
        if (tooWide || tooHigh || item->property("truncated").toBool()) {
            cut.push_back(item->property("text").toString().toStdString());
        }
    }
    return cut;
}

std::vector<std::string> Inspector::unboundWidgets() const {
    std::set<const Widget*> bound;
    // Null stands for widgets outside any list, so that they pass the row test below.
    std::set<const Widget*> drawnRows{nullptr};
    // Hidden items count too, since a widget may be bound by an item that does not show now.
    for (const QQuickItem* item : itemsOf(stage_, Items::All)) {
        const Widget* widget = widgetOf(*item);
        bound.insert(widget);
        drawnRows.insert(enclosingRow(widget));
    }

    std::vector<std::string> paths;
    for (const Widget* widget : widgetsOnScreen()) {
        // A list may draw just some of its rows: with 8 drawn out of 100, the widgets in the other
        // 92 have no items yet and are not reported.
        if (widget->kind() != "group" && !bound.contains(widget) && drawnRows.contains(enclosingRow(widget))) {
            paths.push_back(pathOf(*widget));
        }
    }
    return paths;
}

std::vector<Widget*> widgetsOnScreen() {
    std::vector<Widget*> found;
    for (const Component* component : World::components()) collectOnScreen(*component, found);
    return found;
}

// Components are asked before widgets, and the first owner with an `sfen` property answers.
std::optional<std::string> boardPosition() {
    std::vector<Bindable*> owners;
    std::ranges::copy(World::components(), std::back_inserter(owners));
    std::ranges::copy(widgetsOnScreen(), std::back_inserter(owners));
    for (const Bindable* owner : owners) {
        const auto sfen = std::ranges::find(owner->properties(), "sfen", &PropertyBase::name);
        if (sfen != owner->properties().end()) return (*sfen)->toJson().get<std::string>();
    }
    return std::nullopt;
}

std::string pathOf(const Widget& widget) {
    return widget.parent() ? pathOf(*widget.parent()) + '.' + widget.name() : widget.name();
}

// The added dots make only whole names match: `yes` fits `tutorialDialog.yes`, but `es` and
// `Dialog.yes` do not.
bool goesBy(const Widget& widget, const std::string& name) {
    return ('.' + pathOf(widget)).ends_with('.' + name);
}

// Counts from 0 in the list's own order, whether or not the row is drawn: a button in the third
// row gives 2.
std::optional<int> rowOf(const Widget& widget) {
    const Widget* row = enclosingRow(&widget);
    if (!row) return std::nullopt;
    const std::vector<Widget*>& rows = row->parent()->widgets();
    return static_cast<int>(std::ranges::find(rows, row) - rows.begin());
}

nlohmann::json stateOf(const Bindable& owner) {
    // Starts as an object because `describe` erases a key from it, which throws on a null value.
    nlohmann::json state = nlohmann::json::object();
    for (const PropertyBase* property : owner.properties()) state[property->name()] = property->toJson();
    return state;
}
