#include "game/systems/GameSoundSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Transform.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"

namespace ECS::Game::Systems {

namespace {

// Within this of its place a flying tile has landed (the flight eases out, so this is the last
// frame or two of it).
constexpr float LandedDistance = 0.01f;
// A tile never seen in flight (placed without a tween) lands after this.
constexpr float UnseenFlightSeconds = 0.25f;

// The walk state the character shows and how far through it, as the character's poser reads it:
// the target of a cross-fade once it is half done.
bool ShowsWalk(const engine::anim::Animator& animator, float& normalized) {
    if (animator.LayerCount() == 0) return false;
    if (animator.IsInTransition(0) && animator.TransitionProgress(0) > 0.5f) {
        const auto next = animator.NextStateInfo(0);
        normalized = next.NormalizedTime;
        return next.Name == "Walk";
    }
    normalized = animator.NormalizedTime(0);
    return animator.CurrentStateName(0) == "Walk";
}

// Feet come down a quarter and three quarters through the walk cycle (the legs' widest swing):
// the count of footfalls passed at `normalized`.
int Footfalls(float normalized) { return static_cast<int>(std::floor(2.0f * normalized + 0.5f)); }

} // namespace

GameSoundSystem::GameSoundSystem(KelvUtils::KelvAudio::IKelvAudio* audio, KelvUtils::KelvAudio::IKelvAudioSettings* settings,
                                 engine::AudioDevice* device, engine::Time& time)
    : _audio(audio), _settings(settings), _device(device), _time(time) {}

void GameSoundSystem::Attach(World& world) {
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _pool = &world.GetFilter<Inc<DominoComponent, InPoolComponent>>();
    _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
}

void GameSoundSystem::Fx(std::string_view clip) {
    if (_audio) _audio->PlayFx(clip);
}

void GameSoundSystem::Run() {
    if (!_stage || _stage->Count() == 0) return;
    const EGameStage stage = _stage->Get<GameStageComponent>(0).Value;
    const bool changed = _seenStage && stage != _lastStage;
    _seenStage = true;
    _lastStage = stage;

    // A tile taken on the tick its move ended the run is the wrong one.
    TrackPool(changed && stage == EGameStage::EnterGameOverTransition);
    TrackFlights();
    if (changed) OnStageChanged(stage);
    TrackFootsteps(stage);

    if (_loseIn >= 0.0f) {
        _loseIn -= _time.DeltaTime();
        if (_loseIn < 0.0f) Fx("lose");
    }
    FollowMusic();
}

void GameSoundSystem::OnStageChanged(EGameStage to) {
    switch (to) {
    case EGameStage::LevelCompleted: Fx("win"); break;
    case EGameStage::GameOver:
        Fx("fall");
        _loseIn = LoseAfterFallSeconds;
        break;
    case EGameStage::GameStart:
        // A restart: whatever the last run still had to say is dropped.
        _loseIn = -1.0f;
        _flying.clear();
        break;
    default: break;
    }
}

void GameSoundSystem::TrackPool(bool runEnded) {
    std::vector<Entity>& pool = _poolNow;
    pool.clear();
    for (uint32_t k = 0; k < _pool->Count(); ++k) pool.push_back(_pool->GetEntity(k));
    for (const Entity tile : _lastPool) {
        if (std::find(pool.begin(), pool.end(), tile) != pool.end()) continue;
        // Cleared with the pool, or gone with the level: not taken.
        if (!tile.IsAlive() || tile.Has<DelayedDestroyComponent>() || !tile.Has<PositionComponent>()) continue;
        Views::DominoView* view = nullptr;
        if (const auto* link = tile.TryGet<MonoLinkComponent<Views::DominoView>>()) view = link->View;
        Fx("tile_take");
        _flying.push_back({tile, engine::Ref<Views::DominoView>(view), !runEnded});
    }
    std::swap(_lastPool, _poolNow);
}

void GameSoundSystem::TrackFlights() {
    const float dt = _time.DeltaTime();
    std::erase_if(_flying, [this, dt](FlyingTile& flight) {
        Views::DominoView* view = flight.View.Get();
        if (!flight.Tile.IsAlive() || !view || !view->DominoViewRoot) return true;
        flight.Seconds += dt;
        if (glm::distance(view->DominoViewRoot->LocalPosition(), view->Base.Position) > LandedDistance) {
            flight.Airborne = true;
            return false;
        }
        if (!flight.Airborne && flight.Seconds < UnseenFlightSeconds) return false;
        Fx(flight.Fits ? "tile_place" : "tile_wrong");
        return true;
    });
}

void GameSoundSystem::TrackFootsteps(EGameStage stage) {
    const bool hasPlayer = _player->Count() > 0;
    const PlayerComponent walk = hasPlayer ? _player->Get<PlayerComponent>(0) : PlayerComponent{};
    const bool moved = walk.CurrentDominoPositionIndex != _lastWalk.CurrentDominoPositionIndex ||
                       walk.OvercomeProgress != _lastWalk.OvercomeProgress;
    _lastWalk = walk;
    Views::PlayerView* view = hasPlayer ? _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View : nullptr;
    float normalized = 0.0f;
    if (stage != EGameStage::Play || !moved || !view || !view->Animator || !ShowsWalk(*view->Animator, normalized)) {
        _walking = false;
        return;
    }
    const int footfalls = Footfalls(normalized);
    if (_walking && footfalls > _lastFootfall) {
        Fx(_leftFoot ? "footstep" : "footstep2");
        _leftFoot = !_leftFoot;
    }
    _walking = true;
    _lastFootfall = footfalls;
}

bool GameSoundSystem::MusicWanted(EGameStage stage) {
    return stage == EGameStage::GameStart || stage == EGameStage::Tutorial || stage == EGameStage::Play;
}

void GameSoundSystem::FollowMusic() {
    if (!_audio) return;
    const bool wanted = _seenStage && MusicWanted(_lastStage) && (!_settings || _settings->MusicEnabled());
    if (wanted == _musicPlaying) return;
    if (!wanted) {
        _audio->StopMusic();
        _musicPlaying = false;
        return;
    }
    if (!_music && _device) _music = _device->TryLoadClip(MusicClip);
    if (!_music) return;
    _audio->PlayMusic(_music);
    _musicPlaying = true;
}

void GameSoundSystem::Tick() { FollowMusic(); }

void GameSoundSystem::Dispose() {
    if (_audio && _musicPlaying) _audio->StopMusic();
    _musicPlaying = false;
}

} // namespace ECS::Game::Systems
