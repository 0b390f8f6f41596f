/*
 * Converts positions, rotations and scales between an object's local frame and the scene by
 * following its chain of parents. A null frame stands for the scene and ends each walk. The
 * setters take scene values but store local ones, so a parent that moves later still carries the
 * object along.
 */
#include "util/scene/placement.h"

#include <QQuaternion>

namespace Placement {

namespace {

QQuaternion turn(Vec3 degrees) {
    // Qt turns by the third angle about z first, then the first about x, then the second about y.
    return QQuaternion::fromEulerAngles(degrees.x, degrees.y, degrees.z);
}

Vec3 plain(QVector3D vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Vec3 rotated(const QQuaternion& rotation, Vec3 point) {
    return plain(rotation.rotatedVector({point.x, point.y, point.z}));
}

QQuaternion rotationOf(const Entity* frame) {
    return frame ? rotationOf(frame->parent()) * turn(frame->transform.eulerAngles) : QQuaternion();
}

}  // namespace

Vec3 toWorld(const Entity* frame, Vec3 point) {
    for (; frame; frame = frame->parent()) {
        const Transform& local = frame->transform;
        // Scale, then turn, then shift: a point at 3 in an unturned frame at 10 with scale 2 lands
        // at 16.
        point = local.position + rotated(turn(local.eulerAngles), multiplied(point, local.scale));
    }
    return point;
}

Vec3 toLocal(const Entity* frame, Vec3 point) {
    if (!frame) return point;
    const Transform& local = frame->transform;
    // The outer frames are undone first, then this one's steps in reverse: 16 - 10 = 6, and 6 / 2
    // = 3.
    const Vec3 offset = toLocal(frame->parent(), point) - local.position;
    return divided(rotated(turn(local.eulerAngles).conjugated(), offset), local.scale);
}

Vec3 position(const Entity& entity) {
    return toWorld(entity.parent(), entity.transform.position);
}

void setPosition(Entity& entity, Vec3 world) {
    entity.transform.position = toLocal(entity.parent(), world);
}

Vec3 eulerAngles(const Entity& entity) {
    return plain(rotationOf(&entity).toEulerAngles());
}

void setEulerAngles(Entity& entity, Vec3 world) {
    // For unit quaternions the conjugate is the inverse, so this takes the parents' rotation off
    // the wanted one.
    entity.transform.eulerAngles = plain((rotationOf(entity.parent()).conjugated() * turn(world)).toEulerAngles());
}

Vec3 scale(const Entity* frame) {
    // Multiplies axis by axis up the chain and leaves rotation out.
    return frame ? multiplied(scale(frame->parent()), frame->transform.scale) : Vec3{1, 1, 1};
}

Vec3 multiplied(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vec3 divided(Vec3 a, Vec3 b) {
    // An axis scaled to 0 gives 0 instead of infinity, so toLocal cannot recover a coordinate
    // along it.
    const auto quotient = [](float top, float bottom) { return bottom == 0 ? 0 : top / bottom; };
    return {quotient(a.x, b.x), quotient(a.y, b.y), quotient(a.z, b.z)};
}

bool nearlyEqual(Vec3 a, Vec3 b) {
    constexpr float tolerance = 1e-5f;
    return (a - b).length() < tolerance;
}

}  // namespace Placement
