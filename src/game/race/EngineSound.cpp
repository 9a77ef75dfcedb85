/*
 * Keeps a looping hum on the craft and retunes it from the vehicle's speed each frame. Start fills
 * whichever references were left empty, and Update does nothing until both a source and a clip
 * exist. The sound setting is read again every frame, so changing it stops or restarts the hum
 * during play.
 */
#include "game/race/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/state/StoreKeys.h"
#include "kit/VehicleController.h"

namespace game {

float EngineSound::PitchFor(float speed, float maxSpeed, float minPitch, float maxPitch) {
    // Non-finite limits are replaced before the swap, because comparisons with NaN are false and
    // would let it through.
    if (!std::isfinite(minPitch)) minPitch = 1;
    if (!std::isfinite(maxPitch)) maxPitch = minPitch;
    if (maxPitch < minPitch) std::swap(minPitch, maxPitch);
    // Reversing hums like going forward; a craft without a top speed idles.
    float t = std::isfinite(speed) && std::isfinite(maxSpeed) && maxSpeed > 0
                  ? std::abs(speed) / maxSpeed
                  : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    // Speed -50 of 100 with limits 0.7 and 1.8 gives 0.7 + 1.1 × 0.5 = 1.25.
    return minPitch + (maxPitch - minPitch) * t;
}

void EngineSound::Start() {
    if (!engineClip) engineClip = engine().resources().Get<engine::AudioClip>("audio/engine_hum");
    if (!vehicle) vehicle = gameObject().GetComponentInParent<kit::VehicleController>();
    if (!source) {
        source = gameObject().AddComponent<engine::AudioSource>();
        if (source) source->playOnAwake = false;
    }
}

void EngineSound::Update() {
    if (!source || !engineClip) return;
    const bool soundOn = store().GetString(StoreKeys::SoundStatus) != StoreKeys::TextFalse;
    const bool mine = !playerOnly || transform().root().gameObject().CompareTag("Player");
    if (!soundOn || !mine) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    source->pitch = vehicle ? PitchFor(vehicle->currentSpeed, vehicle->maxSpeed, minPitch, maxPitch)
                            : PitchFor(0, 0, minPitch, maxPitch);
    source->volume = volume;
    // Play is called only when the source is silent; calling it every frame would keep restarting
    // the clip.
    if (!source->isPlaying()) {
        source->clip = engineClip;
        source->loop = true;
        source->Play();
    }
}

void EngineSound::OnDisable() {
    if (source) source->Stop();
}

void EngineSound::Describe(engine::TypeBuilder<EngineSound>& c) {
    c.FIELD(engineClip)
        .FIELD(minPitch)
        .FIELD(maxPitch)
        .FIELD(volume)
        .FIELD(playerOnly)
        .FIELD(vehicle)
        .FIELD(source);
}

}  // namespace game
