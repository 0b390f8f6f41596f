/*
 * Shows the scene and its overlays as QML views and keeps them in step with the game. A refresh
 * returns early while the revision and scene serial stand still; otherwise it publishes shared
 * values, then updates the scene, then the overlays. Input from a view runs at once, except during
 * a refresh, when it waits until the copying is over. Mirrors that were replaced are deleted only
 * after a frame has been shown.
 */
#include "runtime/qt/views.h"

#include <QQuickWindow>

#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/qt/art_provider.h"
#include "runtime/qt/surface.h"
#include "runtime/world.h"

namespace {
/// The span of stacking values that each layer has to itself.
constexpr double layerDepth = 1e9;
}  // namespace

Views::Views(QQuickItem& stage) : stage_(stage) {
    mirrors_.deliver = std::bind_front(&Views::deliver, this);
    mirrors_.report = std::bind_front(&Views::report, this);

    // Qt's cache of compiled files keeps the old positions of aliased properties after a control has changed.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qmlRegisterAnonymousType<SurfaceBorder>("Marrowgate", 1);
    qmlRegisterType<Surface>("Marrowgate", 1, 0, "Surface");
    engine_.setOutputWarningsToStandardError(false);
    connect(&engine_, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) report(warning.toString().toStdString());
    });
    // The engine takes ownership of the provider.
    engine_.addImageProvider("art", std::make_unique<ArtProvider>().release());
    engine_.rootContext()->setContextProperties({{"texts", QVariant::fromValue<QObject*>(&texts_.map)},
                                                 {"app", QVariant::fromValue<QObject*>(&app_.map)},
                                                 {"stageRoot", QVariant::fromValue(&stage)}});

    // By now the delegates of removed rows are waiting for their own deletion, which comes first.
    connect(stage.window(), &QQuickWindow::frameSwapped, this, [this] {
        for (auto& mirror : std::exchange(mirrors_.retired, {})) mirror.release()->deleteLater();
    });
}

Views::~Views() {
    close();
}

void Views::close() {
    // Makes `deliver` hold whatever the views say while they are torn down; the flag stays up
    // afterwards.
    refreshing_ = true;
    overlays_.clear();
    scene_.reset();
}

void Views::refresh() {
    // Compiling the next scene's file during the fade-out shortens the black gap after it.
    if (const SceneDefinition* next = World::pendingScene()) component(next->view);
    if (revision_ == Bindable::latestRevision() && sceneSerial_ == World::sceneSerial()) return;
    revision_ = Bindable::latestRevision();

    refreshing_ = true;
    for (Shared* shared : {&texts_, &app_}) {
        const std::uint64_t revision = shared->source.revision();
        if (std::exchange(shared->revision, revision) != revision) shared->map.publish(shared->source.values());
    }
    refreshScene();
    refreshOverlays();
    refreshing_ = false;

    // The queue is emptied before it runs, and the flag is already down, so input that these
    // actions set off goes straight through.
    for (const Action& input : std::exchange(heldInput_, {})) input();
}

void Views::report(const std::string& fault) {
    // Each distinct fault is logged once, as a failing binding could otherwise repeat it at every
    // evaluation.
    if (faults_.insert(fault).second) SystemLog::write(fault, SystemLog::Level::Warning);
}

QQmlComponent& Views::component(const std::string& file) {
    std::unique_ptr<QQmlComponent>& component = components_[file];
    if (!component) {
        const QString path = QString::fromStdString(Files::shareFolder() / "ui" / file);
        component = std::make_unique<QQmlComponent>(&engine_, QUrl::fromLocalFile(path));
    }
    return *component;
}

std::unique_ptr<Views::View> Views::load(const std::string& file, Widget* widget) {
    auto view = std::make_unique<View>();
    view->mirror = std::make_unique<Mirror>(mirrors_, widget);
    view->context = std::make_unique<QQmlContext>(&engine_);
    view->context->setContextProperty("ui", view->mirror.get());

    // The holder is what is shown and stacked, so that the file's own root is free to bind those.
    view->item = std::make_unique<QQuickItem>();
    view->item->setSize(stage_.size());
    view->item->setParentItem(&stage_);
    view->item->setProperty("model", QVariant::fromValue<QObject*>(view->mirror.get()));

    QQmlComponent& source = component(file);
    // Creation is split in two so that the root has its parent and size before its completion
    // handlers run.
    if (auto* root = qobject_cast<QQuickItem*>(source.isReady() ? source.beginCreate(view->context.get()) : nullptr)) {
        root->setParent(view->item.get());
        root->setParentItem(view->item.get());
        root->setSize(stage_.size());
        source.completeCreate();
    }
    // After an error the view is still returned with an empty holder, so the next refresh does not
    // try the same file again.
    if (source.isError()) report(source.errorString().toStdString());
    return view;
}

void Views::refreshScene() {
    if (std::exchange(sceneSerial_, World::sceneSerial()) != World::sceneSerial()) {
        // Taken down before the load, so that the old and new scenes do not exist side by side.
        scene_.reset();
        scene_ = load(World::scene().view, nullptr);
    } else if (scene_) {
        scene_->mirror->refresh();
    }
}

void Views::refreshOverlays() {
    const auto widgetOf = [](const auto& view) { return view->mirror->widget(); };
    // Only a view whose widget is gone or detached is dropped; a hidden one stays loaded for its
    // next showing.
    std::erase_if(overlays_, [&](const auto& view) { return !widgetOf(view) || !widgetOf(view)->attached(); });

    for (Overlay* overlay : Overlay::all()) {
        if (!hasOwnView(*overlay)) continue;
        const bool shown = overlay->onScreen();
        const auto loaded = std::ranges::find(overlays_, overlay, widgetOf);
        const bool isNew = loaded == overlays_.end();
        // An overlay's file is not loaded until it is first shown.
        if (isNew && !shown) continue;

        const View& view = isNew ? *overlays_.emplace_back(load(overlay->view(), overlay)) : **loaded;
        if (shown && (isNew || !view.item->isVisible())) {
            // The layer decides first, then the order of showing. In layer 2, the fifth overlay
            // raised gets 2000000005, above everything in layer 1; showing it again later lifts it
            // over its neighbours.
            view.item->setZ(static_cast<int>(overlay->layer()) * layerDepth + ++overlaysRaised_);
        }
        // Comes before the change of visibility, so that an overlay appears with current contents.
        view.mirror->refresh();
        view.item->setVisible(shown);
    }
}

void Views::deliver(Weak<Widget> widget, std::string event, nlohmann::json value) {
    Action input = [widget = std::move(widget), event = std::move(event), value = std::move(value)] {
        // Held input may outlive its widget, so the weak reference is tested when the action runs.
        if (widget) widget->receive(event, value);
    };
    // Gets the next refresh past its early return even if the widget changes nothing.
    // `Mirror::edit` relies on this to give refused text back.
    revision_ = 0;
    // Hiding a pressed or focused control makes it speak up, and the widgets must not change while they are copied.
    if (refreshing_) {
        heldInput_.push_back(std::move(input));
    } else {
        input();
    }
}
