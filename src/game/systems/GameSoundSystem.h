#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "game/systems/SystemsCommon.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"


namespace ECS::Game::Systems {

// The sound of the game scene: presentation only, it changes nothing in the world. It runs after
// every other system and compares what it sees with the tick before:
// - a tile that left the pool for the track: "tile_take" at once, then, when the flying tile
//   reaches its place, "tile_place" (it fits) or "tile_wrong" (its move ended the run);
// - the walker's feet: "footstep" and "footstep2" in turn, each time a foot of the walk
//   animation comes down (a quarter and three quarters through its cycle) while the walker moves;
// - LevelCompleted (the chest reached): "win"; GameOver: "fall", then "lose" once the fall's
//   thud is over (dropped if the run restarts first).
// The music loop plays while the level is on screen (GameStart, Tutorial, Play) and the music
// switch is on; it stops when the run ends (the result cards are quiet but for their jingle),
// when the switch goes off (even while the run is frozen: that part follows the context's tick,
// not the main loop's), and when the scene goes.
//
// Without an audio service bound it does nothing; the effects switch gates the effects inside
// the service.
class GameSoundSystem final : public Core::IEcsUpdateSystem, public engine::di::ITickable, public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<KelvUtils::KelvAudio::IKelvAudio*, KelvUtils::KelvAudio::IKelvAudioSettings*,
                                    engine::AudioDevice*, engine::Time&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem, engine::di::ITickable, engine::di::IDisposable>;

    static constexpr std::string_view MusicClip = "Sound/Fx/music_loop";
    // How long after the fall starts its thud is over and the lost-run jingle comes.
    static constexpr float LoseAfterFallSeconds = 0.75f;

    GameSoundSystem(KelvUtils::KelvAudio::IKelvAudio* audio, KelvUtils::KelvAudio::IKelvAudioSettings* settings,
                    engine::AudioDevice* device, engine::Time& time);

    void Attach(World& world) override;
    void Run() override;
    void Tick() override;
    void Dispose() override;

private:
    struct FlyingTile {
        Entity Tile;
        engine::Ref<Views::DominoView> View;
        bool Fits;
        // Seen away from its place (the flight starts on the tick after the take).
        bool Airborne = false;
        float Seconds = 0.0f;
    };

    void Fx(std::string_view clip);
    void OnStageChanged(EGameStage to);
    void TrackPool(bool runEnded);
    void TrackFlights();
    void TrackFootsteps(EGameStage stage);
    void FollowMusic();
    static bool MusicWanted(EGameStage stage);

    KelvUtils::KelvAudio::IKelvAudio* _audio;
    KelvUtils::KelvAudio::IKelvAudioSettings* _settings;
    engine::AudioDevice* _device;
    engine::Time& _time;
    std::shared_ptr<engine::AudioClip> _music;
    bool _musicPlaying = false;

    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<DominoComponent, InPoolComponent>>* _pool = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>* _player = nullptr;

    bool _seenStage = false;
    EGameStage _lastStage = EGameStage::GameStart;
    std::vector<Entity> _lastPool;
    std::vector<Entity> _poolNow; // scratch, kept to spare a frame's allocation
    std::vector<FlyingTile> _flying;
    float _loseIn = -1.0f;
    PlayerComponent _lastWalk{};
    int _lastFootfall = 0;
    bool _walking = false;
    bool _leftFoot = true;
};

} // namespace ECS::Game::Systems
