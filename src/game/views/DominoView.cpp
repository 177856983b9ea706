/*
 * Drives one tile from its creation, at once or on demand, through its flight and the character's
 * walk to its teardown. While _buildVisual is set, the visual setters record into _pending, and
 * BuildVisual replays that record through the same setters. SetPosition has to run before the
 * first PlacePlayer, because BuildPath reads Base, Path and alignType once and keeps the sequence
 * it makes. Without the tween service the tile jumps to its poses and no path is made.
 */
#include "game/views/DominoView.h"

#include "engine/render/RenderLayers.h"
#include "game/views/MismatchFlash.h"
#include "game/views/ViewLayers.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/TextLabel.h"
#include "engine/rx/Lifetime.h"
#include "engine/rx/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace ECS::Game::Views {

namespace {
constexpr float PathShift = 0.53f;
const glm::vec3 Up{0.0f, 1.0f, 0.0f};

glm::quat TurnAboutUp(float degrees) { return glm::angleAxis(glm::radians(degrees), Up); }
} // namespace

// Drops whatever was recorded before, so call it ahead of the setters whose values are to be kept.
void DominoView::DeferVisual(std::function<void(DominoView&)> build,
                             std::vector<std::shared_ptr<engine::Material>> materials) {
    _buildVisual = std::move(build);
    _pending = PendingVisual{};
    _pending.Materials = std::move(materials);
}

void DominoView::BuildVisual() {
    if (!_buildVisual) return;
    const auto build = std::move(_buildVisual);
    // Must be empty before build runs: the setters test it to choose between recording and
    // applying, so the replay below would otherwise only record again. It also makes a second
    // BuildVisual return at once.
    _buildVisual = nullptr;
    build(*this); // the parts start with the materials kept meanwhile
    PendingVisual pending = std::move(_pending);
    _pending = PendingVisual{};
    if (pending.Mesh) SetMesh(std::move(pending.Mesh));
    if (pending.Outline) EnableOutline(*pending.Outline);
    if (pending.Dots) SetDots(pending.Dots->first, pending.Dots->second);
    // The replay knows only the last pair of dots, so a turn earned by an earlier pair is restored
    // here: (5, 2) followed by (1, 3) still ends with the body turned.
    if (pending.Turned && MeshTransform) MeshTransform->SetLocalRotation(TurnAboutUp(180.0f));
    if (pending.Highlight) SetHighlight(*pending.Highlight);
}

void DominoView::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    if (_buildVisual) {
        _pending.Mesh = std::move(mesh);
        return;
    }
    if (_meshFilter) _meshFilter->SetMesh(std::move(mesh));
}

void DominoView::SetMaterial(std::shared_ptr<engine::Material> baseMaterial, std::shared_ptr<engine::Material> materialSideA,
                             std::shared_ptr<engine::Material> materialSideB, bool isTransparent) {
    const bool pending = static_cast<bool>(_buildVisual);
    if (!pending && !_meshRenderer) return;
    const auto put = [&](std::vector<std::shared_ptr<engine::Material>>& materials) {
        const auto slotTo = [&](int slot, std::shared_ptr<engine::Material> material) {
            if (slot < 0) return;
            // A slot past the end grows the list, with null materials in between: size 1 and slot
            // 2 give size 3. A negative slot is skipped.
            if (static_cast<int>(materials.size()) <= slot) materials.resize(static_cast<size_t>(slot) + 1);
            materials[static_cast<size_t>(slot)] = std::move(material);
        };
        slotTo(0, std::move(baseMaterial));
        slotTo(IndexSideA, std::move(materialSideA));
        slotTo(IndexSideB, std::move(materialSideB));
    };
    if (pending) {
        // Kept in place until the parts are made.
        if (!isTransparent) put(_pending.Materials);
        return;
    }
    // This is a copy of the list, handed back whole below, so slots not named in the call keep
    // their materials.
    auto materials = _meshRenderer->GetMaterials();
    if (!isTransparent) put(materials);
    _meshRenderer->SetMaterials(std::move(materials));
}

void DominoView::EnableOutline(bool enable) {
    if (_buildVisual) {
        _pending.Outline = enable;
        return;
    }
    if (Ouline) Ouline->GetGameObject().SetActive(enable);
    if (MeshTransform) MeshTransform->GetGameObject().SetActive(!enable);
}

void DominoView::SetDots(int sideA, int sideB) {
    if (_buildVisual) {
        _pending.Dots = {sideA, sideB};
        _pending.Turned = _pending.Turned || sideB < sideA;
        return;
    }
    const auto show = [](engine::TextLabel* label, int value) {
        if (!label) return;
        label->SetText(std::to_string(value));
        label->SetEnabled(value != -1);
    };
    show(_sideA, sideA);
    show(_sideB, sideB);
    // The rotation is set, not added, so repeated calls leave the body at 180 degrees instead of
    // turning it on.
    if (sideB < sideA && MeshTransform) MeshTransform->SetLocalRotation(TurnAboutUp(180.0f));
}

void DominoView::PlaySetPositionAnimation() {
    if (Animator) Animator->SetTrigger("SetPos");
}

void DominoView::SetHighlight(bool enabled) {
    if (_buildVisual) {
        _pending.Highlight = enabled;
        // The lift does not wait for the body. The replay later sets the same value again and adds
        // the glow.
        if (Animator) Animator->SetBool("Highlight", enabled);
        return;
    }
    if (Ouline_) Ouline_->SetWidth(5.0f);
    if (Animator) Animator->SetBool("Highlight", enabled);
    // A gold silhouette around the body, so the highlighted tile stands out in the pool.
    if (!MeshTransform) return;
    engine::GameObject& body = MeshTransform->GetGameObject();
    auto* glow = body.GetComponent<engine::OutlineEffect>();
    // Switching off a glow that was never made needs no component. Once made, it is kept and only
    // toggled.
    if (!glow && !enabled) return;
    if (!glow) {
        glow = &body.AddComponent<engine::OutlineEffect>();
        glow->OutlineColor = {1.0f, 0.82f, 0.16f, 1.0f};
        glow->SetWidth(7.0f);
    }
    glow->SetEnabled(enabled);
}

void DominoView::SwayDominoAnimation() {
    if (!_services.Scheduler) return;
    engine::anim::Animator* animator = Animator;
    auto timer = _services.Scheduler->AfterSeconds(0.6, [animator] {
        if (animator) animator->SetTrigger("OnSway");
    });
    // The callback holds a raw animator pointer, so the timer must not outlive the view: it is
    // tied to the object here and disposed with _timers in OnDestroy.
    engine::rx::AddTo(timer, GetGameObject());
    _timers.Add(timer);
}

void DominoView::SetPosition(float z, float x, int positionIndex, std::optional<glm::vec3> lastPosition) {
    const glm::vec3 place{x, 0.0f, z};
    Base.Position = place;
    if (lastPosition) DominoViewRoot->SetPosition(*lastPosition);
    if (_services.Tweens) _services.Tweens->MoveLocal(*DominoViewRoot, place, 0.5f);
    else DominoViewRoot->SetLocalPosition(place);
    if (positionIndex % 2 != 0) alignType = AlignType::Vertical;
    if (positionIndex % 2 == 0) {
        alignType = AlignType::Horizontal;
        // A quarter turn about its own vertical: in the view's object's space, which stays put
        // while the tile flies (no world rotation to read back, nor to undo every frame).
        const glm::quat turned = DominoViewRoot->LocalRotation() * TurnAboutUp(90.0f);
        if (_services.Tweens) _services.Tweens->RotateLocal(*DominoViewRoot, turned, 0.5f);
        else DominoViewRoot->SetLocalRotation(turned);
        // Base takes the final pose at once while the visible tile is still flying, so path points
        // already refer to the landing place.
        Base.Rotation = TurnAboutUp(90.0f);
    }
    // With RotateA at zero, StartA is (0, 0, -0.53) for a vertical tile and (0.53, 0, 0) for a
    // horizontal one. The 90 degree turn in Base maps the latter to (0, 0, -0.53) too, so both are
    // entered from the low z side.
    switch (alignType) {
    case AlignType::Horizontal:
        Path.StartA = Path.RotateA + glm::vec3(PathShift, 0.0f, 0.0f);
        Path.StartB = Path.RotateB - glm::vec3(PathShift, 0.0f, 0.0f);
        break;
    case AlignType::Vertical:
        Path.StartA = Path.RotateA - glm::vec3(0.0f, 0.0f, PathShift);
        Path.StartB = Path.RotateB + glm::vec3(0.0f, 0.0f, PathShift);
        break;
    default: throw std::out_of_range("alignType");
    }
    // The collider follows the tile onto the track, so a tap on a track tile hits that tile.
    if (Collider) Collider->SetCenter(place + glm::vec3(0.0f, Collider->Center().y, 0.0f));
}

glm::vec3 DominoView::PathPosition(glm::vec3 local) const { return GetTransform().TransformPoint(Base * local); }

void DominoView::BuildPath() {
    if (!_services.Tweens) return;
    if (!Holder) {
        // Holder hangs under the view's object, not DominoViewRoot, so the tile's flight and
        // tipping do not carry the path along.
        engine::GameObject& holder = GetGameObject().CreateChild("Holder");
        holder.GetTransform().SetLocalPosition(Base * Path.Holder);
        holder.GetTransform().SetLocalRotation(Base.Rotation);
        Holder = &holder.GetTransform();
    }
    auto& tweens = *_services.Tweens;
    engine::tween::Sequence path = tweens.CreateSequence();
    switch (alignType) {
    case AlignType::Vertical:
        path.Append(tweens.Move(*Holder, PathPosition(Path.StartA), 0.0f));
        path.Append(tweens.LookAt(*Holder, PathPosition(Path.RotateA), 0.0f).SetEase(engine::tween::EEase::Linear));
        path.Append(tweens.MoveLocal(*Holder, Base * Path.StartB, 1.0f).SetEase(engine::tween::EEase::Linear));
        break;
    case AlignType::Horizontal:
        // The steps last 1.2 s in all, and progress is a share of that time: 0.5 means 0.6 s,
        // which is past the first walk and turn (0.35 s) and halfway from RotateA to RotateB.
        path.Append(tweens.Move(*Holder, PathPosition(Path.StartA), 0.0f));
        path.Append(tweens.LookAt(*Holder, PathPosition(Path.RotateA), 0.0f).SetEase(engine::tween::EEase::Linear));
        path.Append(tweens.MoveLocal(*Holder, Base * Path.RotateA, 0.25f).SetEase(engine::tween::EEase::Linear));
        path.Append(tweens.LookAt(*Holder, PathPosition(Path.RotateB), 0.1f).SetEase(engine::tween::EEase::OutQuad));
        path.Append(tweens.MoveLocal(*Holder, Base * Path.RotateB, 0.5f).SetEase(engine::tween::EEase::Linear));
        path.Append(tweens.LookAt(*Holder, PathPosition(Path.StartB), 0.1f).SetEase(engine::tween::EEase::OutQuad));
        path.Append(tweens.MoveLocal(*Holder, Base * Path.StartB, 0.25f).SetEase(engine::tween::EEase::Linear));
        break;
    default: path.Kill(); return;
    }
    // PlacePlayer moves the sequence by hand, so it must survive reaching its end and must not
    // advance by itself.
    path.SetAutoKill(false);
    path.Pause();
    progressPath = path;
}

void DominoView::PlacePlayer(engine::Transform& player, float progress) {
    if (!progressPath.IsActive()) BuildPath();
    // Without tweens BuildPath makes nothing, and the player stays where it is.
    if (!progressPath.IsActive()) return;
    progressPath.Goto(progressPath.Duration() * progress, true);
    player.SetPosition(Holder->Position());
    player.SetRotation(Holder->Rotation());
}

void DominoView::OnWrongDomino() {
    if (rotationPath.IsActive() || _tipped) return;
    _tipped = true;
    const glm::quat tipped = engine::Transform::FromEuler({-90.0f, 0.0f, 0.0f});
    if (!_services.Tweens) {
        DominoViewRoot->SetLocalRotation(tipped);
        return;
    }
    rotationPath = _services.Tweens->RotateLocal(*DominoViewRoot, tipped, 2.0f).SetEase(engine::tween::EEase::OutElastic);
}

void DominoView::RemoveFromPool() {
    if (!PoolContainer) return;
    engine::Destroy(*PoolContainer);
    // Clearing the pointer lets Destroy call this again after Land has already dropped the slot.
    PoolContainer = nullptr;
}

void DominoView::Land() {
    SetRenderLayer(GetGameObject(), engine::RenderLayers::Default);
    // The tile must no longer be a child of the slot by now, or it would be destroyed along with
    // it.
    RemoveFromPool();
}

void DominoView::ShowMismatch(bool sideA, bool sideB) {
    BuildVisual(); // the flash needs the body
    if (!_meshRenderer || (!sideA && !sideB)) return;
    auto& flash = GetGameObject().AddComponent<MismatchFlash>();
    flash.Renderer = _meshRenderer;
    if (sideA) flash.Slots.push_back(IndexSideA);
    if (sideB) flash.Slots.push_back(IndexSideB);
}

void DominoView::Destroy() {
    // The tweens move Holder and DominoViewRoot, so they end before those objects go.
    progressPath.Kill(false);
    rotationPath.Kill(false);
    // The view's own object may sit under the pool slot: take it out first, so destroying the
    // slot does not take the view with it twice.
    if (PoolContainer) GetTransform().SetParent(nullptr, true);
    RemoveFromPool();
    LinkableView::Destroy();
}

void DominoView::OnDestroy() {
    // Killed here as well, so that the cleanup does not depend on Destroy() having been called.
    progressPath.Kill(false);
    rotationPath.Kill(false);
    _timers.Dispose();
}

} // namespace ECS::Game::Views
