/*
 * Keeps a collider's Box2D fixtures in step with its object. Attach picks the nearest unreleased
 * Rigidbody2D up the hierarchy, or creates a static body of its own, and CreateFixtures maps the
 * local outline from BuildShapes into that body's frame. Later geometry changes go through
 * UpdateShapes, which edits the shapes in place when their kinds match and otherwise destroys and
 * recreates the fixtures. The fixtures' user data points back at the collider, and touching_
 * counts touching fixture pairs per partner. Detach has to run while the body still exists,
 * because the fixtures are destroyed through it.
 */
#include "platform/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/PhysicsMath.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

// Smallest size kept for a shape squashed by a zero scale, so the body keeps its shape count.
constexpr float kTiny = 1e-3f;

b2PolygonShape TinyBox(b2Vec2 center) {
    b2PolygonShape box;
    box.SetAsBox(kTiny, kTiny, center, 0.0f);
    return box;
}

// Box2D silently swaps a degenerate outline for a unit box; catch those before it does.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    // Corners closer than half of b2_linearSlop count as one, the distance at which
    // b2PolygonShape::Set welds them.
    std::vector<b2Vec2> unique;
    for (const b2Vec2& p : points) {
        const bool repeated = std::any_of(unique.begin(), unique.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(p, q) < 0.5f * b2_linearSlop * 0.5f * b2_linearSlop;
        });
        if (!repeated) {
            unique.push_back(p);
        }
    }
    if (unique.size() < 3) {
        return false;
    }
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        // The shoelace sum gives 2 for a unit square and 0 for points on one line, however many
        // there are. Taking its absolute value below also accepts clockwise outlines, such as one
        // mirrored by a negative scale.
        twiceArea += b2Cross(unique[i], unique[(i + 1) % unique.size()]);
    }
    return std::fabs(twiceArea) > 1e-6f;
}

// Compares index by index, not just by count, because UpdateShapes casts the shape of fixture i to
// the type held in shapes[i].
bool SameShapeKinds(const std::vector<Shape>& shapes, const std::vector<b2Fixture*>& fixtures) {
    if (shapes.size() != fixtures.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const b2Shape::Type type = fixtures[i]->GetType();
        const bool same = (type == b2Shape::e_circle && std::holds_alternative<b2CircleShape>(shapes[i])) ||
                          (type == b2Shape::e_polygon && std::holds_alternative<b2PolygonShape>(shapes[i])) ||
                          (type == b2Shape::e_edge && std::holds_alternative<b2EdgeShape>(shapes[i]));
        if (!same) {
            return false;
        }
    }
    return true;
}

// The tolerance grows with the value: 0.00001 at a = 0, 0.001 at a = 99. Rounding in
// ComputeMapping therefore does not count as a change of scale or placement.
bool Close(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a));
}

}  // namespace

// world_ is null until the first OnEnable, so a collider that was never enabled has nothing to
// undo here.
Collider2D::~Collider2D() {
    if (world_ != nullptr) {
        // Comes before the body is destroyed, since the fixtures are removed through it.
        DestroyFixtures(true);
        if (ownBody_ != nullptr) {
            world_->world_->DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        PhysicsWorld::Unregister(world_->colliders_, this);
        // Partners must not keep a pointer to this collider.
        for (const Touch& touch : touching_) {
            std::erase_if(touch.other->touching_, [&](const Touch& t) { return t.other == this; });
        }
    }
}

// live_ is set first because Attach returns early without it. OnDisable leaves world_ set, so the
// world is looked up just once.
void Collider2D::OnEnable() {
    live_ = true;
    if (world_ == nullptr) {
        world_ = &PhysicsWorld::Of(*gameObject()->scene());
    }
    PhysicsWorld::Register(world_->colliders_, this);
    Attach();
}

void Collider2D::OnDisable() {
    // Cleared before the fixtures go, so BeingRemoved is already true when the exits are handed
    // out: this side is skipped while the partner can still receive its exit.
    live_ = false;
    Detach();
}

void Collider2D::OnDestroy() {
    // After an OnDisable this finds no fixtures and a null ownBody_, and changes nothing.
    Detach();
}

b2Body* Collider2D::body() const {
    if (attached_ != nullptr) {
        return attached_->body_;
    }
    return ownBody_;
}

// Searches this object first, then its ancestors, recording each ancestor visited in chain. For a
// collider on C under B under a body on A, chain becomes {B, A}; with the body on C itself it
// stays empty, and with no body it reaches the root. Released bodies are passed over.
Rigidbody2D* Collider2D::FindRigidbody(std::vector<const Transform*>* chain) const {
    if (chain != nullptr) {
        chain->clear();
    }
    for (const GameObject* object = gameObject();;) {
        for (Rigidbody2D* rb : object->GetComponents<Rigidbody2D>()) {
            if (!rb->released_) {
                return rb;
            }
        }
        const Transform* parent = object->transform()->parent();
        if (parent == nullptr) {
            return nullptr;
        }
        if (chain != nullptr) {
            chain->push_back(parent);
        }
        object = parent->gameObject();
    }
}

// A changed version is enough to call the attachment stale. Otherwise the parent links are walked
// again and compared with chain_, which reveals a reparenting between this object and its body.
// Links above the body are ignored, as they do not affect which body is nearest. If the walk runs
// out of parents early, the null differs from the expected entry and the method returns before
// using it.
bool Collider2D::AttachmentStale(std::uint64_t version) const {
    if (attachVersion_ != version) {
        return true;
    }
    const Transform* t = transform();
    for (const Transform* expected : chain_) {
        t = t->parent();
        if (t != expected) {
            return true;
        }
    }
    return attached_ == nullptr && t->parent() != nullptr;  // the top of a bodiless chain got a parent
}

// Expects a detached collider: ownBody_ is overwritten here and CreateFixtures appends to
// fixtures_.
void Collider2D::Attach() {
    if (world_ == nullptr || !live_) {
        return;
    }
    attached_ = FindRigidbody(&chain_);
    if (attached_ != nullptr) {
        // Has to precede CreateFixtures, which gives up when there is no body.
        attached_->EnsureBody();
    } else {
        const Transform* t = transform();
        const Vector3 position = t->position();
        // The pose given to the static body is also kept, as the baseline SyncOwnBody compares
        // with.
        ownX_ = position.x;
        ownY_ = position.y;
        ownAngle_ = PhysicsMath::AngleOf(t->rotation());
        ownPose_.Remember(t);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(ownX_, ownY_);
        def.angle = ownAngle_;
        ownBody_ = world_->world_->CreateBody(&def);
    }
    attachVersion_ = world_->rigidbodyVersion_;
    CreateFixtures();
}

void Collider2D::Detach() {
    if (world_ == nullptr) {
        return;
    }
    // attached_ is cleared last, because DestroyFixtures still needs it to find the body and to
    // reapply the mass.
    DestroyFixtures(false);
    if (ownBody_ != nullptr) {
        world_->world_->DestroyBody(ownBody_);  // no fixtures left, so no contacts to end
        ownBody_ = nullptr;
    }
    attached_ = nullptr;
}

// A Box2D body has a position and a rotation but no scale, so scale must be baked into the shape
// points. The result maps local points into the body's frame, leaving out the body's own position
// and rotation.
Collider2D::Mapping Collider2D::ComputeMapping() const {
    const Transform* own = transform();
    const Transform* bodyTransform = attached_ != nullptr ? attached_->transform() : own;
    Mapping m;
    if (bodyTransform == own) {
        // Same object, or a static collider: only scale remains. A scale of (2, 3) sends (1, 1) to
        // (2, 3).
        const Vector3 scale = own->lossyScale();
        m.m00 = scale.x;
        m.m11 = scale.y;
        return m;
    }
    // Compose the local placements from this object up to the body's object.
    for (const Transform* t = own; t != nullptr && t != bodyTransform; t = t->parent()) {
        // x and y are this level's scaled and rotated axes, and n applies this level after
        // everything below it. With localPosition (3, 0), no rotation and a scale of 2, the point
        // (1, 0) goes to (5, 0).
        const Vector3 x = t->localRotation * Vector3(t->localScale.x, 0.0f, 0.0f);
        const Vector3 y = t->localRotation * Vector3(0.0f, t->localScale.y, 0.0f);
        Mapping n;
        n.m00 = x.x * m.m00 + y.x * m.m10;
        n.m01 = x.x * m.m01 + y.x * m.m11;
        n.m10 = x.y * m.m00 + y.y * m.m10;
        n.m11 = x.y * m.m01 + y.y * m.m11;
        n.tx = x.x * m.tx + y.x * m.ty + t->localPosition.x;
        n.ty = x.y * m.tx + y.y * m.ty + t->localPosition.y;
        m = n;
    }
    // The body's scale stretches the composed result, translation included, so it comes last: (5,
    // 0) under a scale of (2, 1) becomes (10, 0). With a rotated child and uneven scale this
    // shears the shape, which is why a full matrix is kept.
    const Vector3 scale = bodyTransform->lossyScale();
    m.m00 *= scale.x;
    m.m01 *= scale.x;
    m.tx *= scale.x;
    m.m10 *= scale.y;
    m.m11 *= scale.y;
    m.ty *= scale.y;
    return m;
}

namespace {

// Yields exactly one shape per outline part, in the same order, even when a part has collapsed.
// UpdateShapes depends on this to pair shapes with existing fixtures.
std::vector<Shape> MakeShapes(const std::vector<ColliderShape>& outline, const auto& map, float radiusScale) {
    std::vector<Shape> shapes;
    shapes.reserve(outline.size());
    for (const ColliderShape& part : outline) {
        switch (part.kind) {
            case ColliderShape::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = map(part.center);
                circle.m_radius = std::max(part.radius * radiusScale, kTiny);
                shapes.emplace_back(circle);
                break;
            }
            case ColliderShape::Kind::Polygon: {
                std::vector<b2Vec2> points;
                points.reserve(part.points.size());
                b2Vec2 center(0.0f, 0.0f);
                for (Vector2 p : part.points) {
                    points.push_back(map(p));
                    center += points.back();
                }
                // The count is tested before Set is called, as Set asserts on more than
                // b2_maxPolygonVertices points.
                if (points.empty() || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices) ||
                    !UsablePolygon(points)) {
                    // center holds the sum of the mapped corners, and dividing makes it their
                    // average. Corners (0, 0), (2, 0) and (4, 0) lie on one line, so the tiny box
                    // goes to (2, 0).
                    if (!points.empty()) {
                        center *= 1.0f / static_cast<float>(points.size());
                    }
                    shapes.emplace_back(TinyBox(center));
                    break;
                }
                b2PolygonShape polygon;
                // Set computes the convex hull itself, so corners that a mirroring scale turned
                // clockwise still work.
                polygon.Set(points.data(), static_cast<int32>(points.size()));
                shapes.emplace_back(polygon);
                break;
            }
            case ColliderShape::Kind::Edge: {
                b2Vec2 a = map(part.points[0]);
                b2Vec2 b = map(part.points[1]);
                // An edge squashed to a point is stretched along x, which leaves it a direction.
                if (b2DistanceSquared(a, b) < kTiny * kTiny) {
                    b = a + b2Vec2(kTiny, 0.0f);
                }
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                shapes.emplace_back(edge);
                break;
            }
        }
    }
    return shapes;
}

}  // namespace

void Collider2D::CreateFixtures() {
    b2Body* target = body();
    if (target == nullptr) {
        return;
    }
    // mapping_ and layer_ become the baseline that UpdateShapes and RefilterIfLayerChanged compare
    // with.
    mapping_ = ComputeMapping();
    layer_ = gameObject()->layer();
    const Mapping m = mapping_;
    const auto map = [m](Vector2 p) {
        return b2Vec2(m.m00 * p.x + m.m01 * p.y + m.tx, m.m10 * p.x + m.m11 * p.y + m.ty);
    };
    // The matrix columns are the mapped unit axes, and the longer one scales the radius because a
    // circle cannot become an ellipse. A scale of (2, 3) turns radius 0.5 into 1.5.
    const float radiusScale =
        std::max(std::sqrt(m.m00 * m.m00 + m.m10 * m.m10), std::sqrt(m.m01 * m.m01 + m.m11 * m.m11));
    std::vector<ColliderShape> outline;
    BuildShapes(outline);
    for (const Shape& shape : MakeShapes(outline, map, radiusScale)) {
        b2FixtureDef def;
        // The pointer is only borrowed: CreateFixture clones the shape, so the temporary list may
        // disappear after the loop.
        def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
        def.density = density_;
        def.friction = material_.friction;
        def.restitution = material_.bounciness;
        def.isSensor = isTrigger_;
        // ContactDispatcher reads this back to get from a fixture to its collider.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(target->CreateFixture(&def));
    }
    // Adding a fixture with density makes Box2D recompute the body's mass, so the Rigidbody2D
    // applies its own settings afterwards.
    if (attached_ != nullptr) {
        attached_->ApplyMass();
    }
    // A sleeping body would not react to the new shape. A static body does not sleep or wake, so
    // its neighbours are woken instead.
    if (target->GetType() != b2_staticBody) {
        target->SetAwake(true);
    } else {
        world_->WakeBodiesAround(target);
    }
}

void Collider2D::DestroyFixtures(bool silent) {
    if (fixtures_.empty() || world_ == nullptr) {
        return;
    }
    b2Body* owner = body();
    // The fixtures are moved out first, so receivers of the resulting exits find fixtures_ empty
    // and cannot destroy the same ones again.
    const std::vector<b2Fixture*> doomed = std::move(fixtures_);
    fixtures_.clear();
    const auto destroy = [&] {
        for (b2Fixture* fixture : doomed) {
            // Needs a fixture that still exists, so it runs before DestroyFixture frees it.
            world_->ForgetSensorPairs(fixture);
            owner->DestroyFixture(fixture);
        }
    };
    if (silent) {
        world_->RunSilently(destroy);
    } else {
        world_->RunWithExits(destroy);
    }
    // attached_ is read again here because a receiver of the exits may have detached this
    // collider.
    if (attached_ != nullptr && !attached_->released_) {
        attached_->ApplyMass();
    }
}

void Collider2D::UpdateShapes(bool force) {
    if (fixtures_.empty()) {
        return;
    }
    const Mapping m = ComputeMapping();
    // force skips this comparison, since a new size or offset leaves the mapping as it was.
    if (!force && Close(m.m00, mapping_.m00) && Close(m.m01, mapping_.m01) && Close(m.m10, mapping_.m10) &&
        Close(m.m11, mapping_.m11) && Close(m.tx, mapping_.tx) && Close(m.ty, mapping_.ty)) {
        return;
    }
    mapping_ = m;
    const auto map = [m](Vector2 p) {
        return b2Vec2(m.m00 * p.x + m.m01 * p.y + m.tx, m.m10 * p.x + m.m11 * p.y + m.ty);
    };
    const float radiusScale =
        std::max(std::sqrt(m.m00 * m.m00 + m.m10 * m.m10), std::sqrt(m.m01 * m.m01 + m.m11 * m.m11));
    std::vector<ColliderShape> outline;
    BuildShapes(outline);
    std::vector<Shape> shapes = MakeShapes(outline, map, radiusScale);
    if (!SameShapeKinds(shapes, fixtures_)) {
        // A different set of shapes: the pair events start over.
        DestroyFixtures(false);
        CreateFixtures();
        return;
    }
    // Same kinds of shape: change them in place, so touching pairs carry on without new enters.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* target = fixtures_[i]->GetShape();
        // The cast relies on the match by index made by SameShapeKinds.
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                *static_cast<S*>(target) = s;
            },
            shapes[i]);
    }
    b2Body* owner = body();
    owner->SetTransform(owner->GetPosition(), owner->GetAngle());  // refreshes the broad-phase boxes
    if (attached_ != nullptr) {
        attached_->ApplyMass();
    }
    if (owner->GetType() != b2_staticBody) {
        owner->SetAwake(true);
    } else {
        world_->WakeBodiesAround(owner);
    }
}

void Collider2D::ShapeChanged() {
    // Without fixtures there is nothing to update: CreateFixtures calls BuildShapes afresh and
    // picks up the new values.
    if (world_ != nullptr && !fixtures_.empty()) {
        UpdateShapes(true);
    }
}

// Only for a collider with its own static body, as ownBody_ is used without a null test.
void Collider2D::SyncOwnBody() {
    const Transform* t = transform();
    if (ownPose_.Unchanged(t)) {
        return;  // still where its body was put
    }
    const Vector3 position = t->position();
    const float angle = PhysicsMath::AngleOf(t->rotation());
    // The stored pose is left alone here, so tiny movements add up against it until they pass the
    // threshold.
    if (!PhysicsMath::Moved(position.x, ownX_) && !PhysicsMath::Moved(position.y, ownY_) &&
        !PhysicsMath::Turned(angle, ownAngle_)) {
        return;
    }
    ownX_ = position.x;
    ownY_ = position.y;
    ownAngle_ = angle;
    ownPose_.Remember(t);
    ownBody_->SetTransform(b2Vec2(position.x, position.y), angle);
    // SetTransform on a static body does not wake bodies sleeping against it.
    world_->WakeBodiesAround(ownBody_);
}

void Collider2D::RefilterIfLayerChanged() {
    const int layer = gameObject()->layer();
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    for (b2Fixture* fixture : fixtures_) {
        // Box2D filters a pair when its contact is created, so existing contacts must be flagged
        // to be filtered again.
        fixture->Refilter();
    }
    if (b2Body* owner = body(); owner != nullptr) {
        if (owner->GetType() != b2_staticBody) {
            owner->SetAwake(true);
        } else {
            world_->WakeBodiesAround(owner);
        }
    }
}

// Counts fixture pairs, not colliders. When two pieces of a concave polygon reach the same box,
// the results are 1 and then 2, and BeginTouch reports just the first.
int Collider2D::AddTouch(Collider2D* other) {
    for (Touch& touch : touching_) {
        if (touch.other == other) {
            return ++touch.count;
        }
    }
    touching_.push_back({other, 1});
    return 1;
}

// Returns the pairs still touching: 0 for the last one, -1 for a partner that was not recorded.
// EndTouch sends an exit on 0 alone.
int Collider2D::RemoveTouch(Collider2D* other) {
    for (std::size_t i = 0; i < touching_.size(); ++i) {
        if (touching_[i].other == other) {
            const int left = --touching_[i].count;
            if (left == 0) {
                touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return left;
        }
    }
    return -1;
}

bool Collider2D::BeingRemoved() const {
    return !live_ || (attached_ != nullptr && !attached_->live_);
}

// Properties.

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (!fixtures_.empty()) {
        // Sensor and solid contacts report differently: start the pairs over.
        DestroyFixtures(false);
        CreateFixtures();
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetDensity(fixture->GetType() == b2Shape::e_edge ? 0.0f : density_);
    }
    // b2Fixture::SetDensity does not adjust the body's mass, so this step has to follow.
    if (attached_ != nullptr) {
        attached_->ApplyMass();
    }
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    material_ = material;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.bounciness);
    }
    if (b2Body* owner = body(); owner != nullptr) {
        // Contacts keep the friction and restitution mixed at their creation, so without a reset a
        // resting pair would go on using the old material. The list covers the whole body,
        // including contacts of its other colliders.
        for (b2ContactEdge* edge = owner->GetContactList(); edge != nullptr; edge = edge->next) {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
        }
    }
}

// Once disabled, the collider searches the hierarchy instead of using attached_. Exits sent during
// a disable can still name the body this way.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (live_ && world_ != nullptr) {
        return attached_;
    }
    return FindRigidbody(nullptr);
}

Rect Collider2D::bounds() const {
    const b2Body* owner = body();
    if (fixtures_.empty() || owner == nullptr) {
        const Vector3 p = transform()->position();
        return Rect(p.x, p.y, 0.0f, 0.0f);
    }
    b2AABB total;
    // The first shape seeds the box, because a default b2AABB is uninitialised and cannot be
    // combined.
    fixtures_.front()->GetShape()->ComputeAABB(&total, owner->GetTransform(), 0);
    for (const b2Fixture* fixture : fixtures_) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, owner->GetTransform(), 0);
        total.Combine(box);
    }
    return Rect::MinMaxRect(total.lowerBound.x, total.lowerBound.y, total.upperBound.x, total.upperBound.y);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return std::any_of(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.other == other; });
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    return std::any_of(touching_.begin(), touching_.end(), [&](const Touch& t) {
        // Moves the bit for the partner's layer to the lowest place: a mask of 6 accepts layers 1
        // and 2.
        return ((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(t.other->gameObject()->layer())) &
                1u) != 0u;
    });
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    const b2Vec2 p(point.x, point.y);
    // An edge encloses no area and contains no point, so a collider made of edges gives false.
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

}  // namespace platform
