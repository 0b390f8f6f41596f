#pragma once

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>
#include <memory>
#include <set>

#include "runtime/qt/mirror.h"
#include "runtime/ui/dialog.h"
#include "runtime/ui/shared_values.h"

/// Keeps the QML views of the current scene and of its overlays in step with the world.
class Views : public QObject {
public:
    /// The views become children of `stage`.
    explicit Views(QQuickItem& stage);
    ~Views() override;

    /// Call it after every frame. It costs nothing while nothing has changed.
    void refresh();
    /// Takes every view down for good. Do it before the game quits, or a list may ask for rows that have gone.
    void close();

    /// QML errors and warnings, and names used twice. Each is also logged.
    const std::set<std::string>& faults() const { return faults_; }
    void report(const std::string& fault);

private:
    /// The members are in the order that lets the item go before what it reads.
    struct View {
        std::unique_ptr<Mirror> mirror;
        std::unique_ptr<QQmlContext> context;
        std::unique_ptr<QQuickItem> item;
    };

    struct Shared {
        const SharedValues& source;
        ValueMap map;
        std::uint64_t revision = 0;
    };

    QQmlComponent& component(const std::string& file);
    std::unique_ptr<View> load(const std::string& file, Widget* widget);
    void refreshScene();
    void refreshOverlays();
    void deliver(Weak<Widget> widget, std::string event, nlohmann::json value);

    QQuickItem& stage_;
    std::set<std::string> faults_;
    MirrorContext mirrors_;
    Shared texts_{SharedValues::texts()};
    Shared app_{SharedValues::app()};
    QQmlEngine engine_;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<View> scene_;
    std::vector<std::unique_ptr<View>> overlays_;

    int sceneSerial_ = 0;
    int overlaysRaised_ = 0;
    std::uint64_t revision_ = 0;
    bool refreshing_ = false;
    std::vector<Action> heldInput_;
};
