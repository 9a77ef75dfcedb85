/*
 * Records the racers' poses once per physics step and plays them back by moving the same objects.
 * Recording fills step_ and adds it to recording_; playback advances playbackTime, turns it into a
 * step number and samples a pose per racer. An index means the same racer in racers, step_ and
 * recording_, so the three are rebuilt together. During playback Hold freezes physics and race
 * logic, and Release must follow to give them back.
 */
#include "game/race/ReplayManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/OpponentControl.h"
#include "game/race/PlayerControl.h"
#include "game/race/ProgressTracker.h"
#include "game/race/Statistics.h"

namespace game {

namespace {

size_t BudgetBytes(float megabytes) {
    // A budget that is NaN, infinite, zero or negative falls back to 16 MB, which is 16,777,216
    // bytes.
    if (!std::isfinite(megabytes) || megabytes <= 0) megabytes = 16;
    return static_cast<size_t>(static_cast<double>(megabytes) * 1024 * 1024);
}

// What would race on inside the film: lap counting on trigger entries,
// progress, the drivers' steering and respawns.
template <class T>
void PauseAll(engine::GameObject& racer, std::vector<engine::Ptr<engine::Component>>& paused) {
    for (T* c : racer.GetComponents<T>())
        if (c->enabled()) {
            // Only components that were enabled are noted, so Release doesn't switch on one that
            // was already off before the film.
            c->SetEnabled(false);
            paused.emplace_back(c);
        }
}

}  // namespace

void ReplayManager::Awake() {
    instance = this;
    recording_ = ReplayRecording(0, BudgetBytes(memoryBudgetMB));
}

void ReplayManager::OnDestroy() {
    // The racers can outlive this manager and would otherwise stay kinematic with their components
    // disabled.
    if (isPlaying) Release();
    if (instance.get() == this) instance = nullptr;
}

void ReplayManager::GetRacersAndStartRecording() {
    std::vector<engine::GameObject*> list;
    if (engine::Scene* s = scene())
        for (Statistics* racer : s->FindObjectsOfType<Statistics>())
            list.push_back(&racer->gameObject());
    GetRacersAndStartRecording(list);
}

void ReplayManager::GetRacersAndStartRecording(const std::vector<engine::GameObject*>& list) {
    // Ends a running film first, so the racers are released before they are recorded anew.
    if (isPlaying) StopPlayback();
    racers.clear();
    // Null entries and repeats are skipped, which gives an object one index only; the list A,
    // null, A, B becomes A, B.
    for (engine::GameObject* o : list)
        if (o && std::none_of(racers.begin(), racers.end(),
                              [o](const Object& r) { return r.get() == o; }))
            racers.emplace_back(o);
    recording_ = ReplayRecording(racers.size(), BudgetBytes(memoryBudgetMB));
    step_.assign(racers.size(), ReplayPose{{}, engine::Quaternion::identity()});
    playbackTime = 0;
    replayPercentage = 0;
    // With no racers there is nothing to film, and FixedUpdate stays idle.
    isRecording = !racers.empty();
}

void ReplayManager::FixedUpdate() {
    if (!isRecording) return;
    // A racer that is gone keeps its last pose in the film.
    for (size_t i = 0; i < racers.size(); ++i)
        if (engine::GameObject* o = racers[i])
            step_[i] = {o->transform().position(), o->transform().rotation()};
    recording_.AddStep(step_);
}

void ReplayManager::StopRecording() {
    isRecording = false;
}

bool ReplayManager::HasRecordedFrames() const {
    return recording_.frameCount() > 0;
}

float ReplayManager::RecordedSeconds() const {
    // Length is counted in physics steps, so it is right only while fixedDeltaTime keeps the value
    // it had during recording.
    return static_cast<float>(recording_.lengthInSteps() * time().fixedDeltaTime());
}

int32_t ReplayManager::RecordedRacerCount() const {
    return static_cast<int32_t>(racers.size());
}

engine::GameObject* ReplayManager::RecordedRacer(int32_t index) const {
    if (index < 0 || index >= RecordedRacerCount()) return nullptr;
    return racers[static_cast<size_t>(index)];
}

void ReplayManager::StartPlayback() {
    // Recording ends even when there turns out to be nothing to play.
    StopRecording();
    if (!HasRecordedFrames()) return;
    // Holding twice would clear held_ and note the racers as already kinematic with nothing
    // paused, losing the state Release has to restore.
    if (!isPlaying) Hold();
    // Must be set before RestartReplay, which returns at once when nothing is playing.
    isPlaying = true;
    RestartReplay();
}

void ReplayManager::StopPlayback() {
    if (!isPlaying) return;
    // Racers stay at the last pose shown; nothing here moves them back to where they stood before
    // the film.
    Release();
    isPlaying = false;
    playbackPaused = false;
}

void ReplayManager::RestartReplay() {
    if (!isPlaying) return;
    playbackTime = 0;
    playbackPaused = false;
    // A film of zero length counts as fully played.
    replayPercentage = RecordedSeconds() > 0 ? 0.0f : 1.0f;
    ShowPoses();
}

void ReplayManager::TogglePlaybackPause() {
    if (isPlaying) playbackPaused = !playbackPaused;
}

float ReplayManager::GetReplayPercentage() const {
    return std::isfinite(replayPercentage) ? std::clamp(replayPercentage, 0.0f, 1.0f) : 0.0f;
}

void ReplayManager::Update() {
    if (!isPlaying || playbackPaused) return;
    const float length = RecordedSeconds();
    // A negative speed becomes 0 and holds the picture, while a NaN or infinite one becomes normal
    // speed.
    float speed = std::isfinite(playbackSpeed) ? std::max(playbackSpeed, 0.0f) : 1.0f;
    playbackTime += time().deltaTime() * speed;
    if (playbackTime >= length) {
        // Looping keeps the overshoot: in a 10 s film, 10.2 s becomes 0.2 s. Without looping the
        // time rests at the end and isPlaying stays true until StopPlayback. The length test keeps
        // fmod from dividing by zero, which would give NaN.
        playbackTime = loopPlayback && length > 0 ? std::fmod(playbackTime, length) : length;
    }
    replayPercentage = length > 0 ? playbackTime / length : 1.0f;
    ShowPoses();
}

void ReplayManager::ShowPoses() {
    const float dt = time().fixedDeltaTime();
    // The step may be fractional: with a fixed step of 0.02 s, a playbackTime of 0.05 s samples
    // step 2.5.
    const double step = dt > 0 ? playbackTime / dt : 0.0;
    for (size_t i = 0; i < racers.size(); ++i)
        if (engine::GameObject* o = racers[i]) {
            const ReplayPose p = recording_.Sample(i, step);
            o->transform().SetPositionAndRotation(p.position, p.rotation);
        }
}

void ReplayManager::Hold() {
    held_.clear();
    for (const Object& racer : racers) {
        if (!racer) continue;
        Held h;
        if (engine::Rigidbody* body = racer->GetComponent<engine::Rigidbody>()) {
            h.body = body;
            h.wasKinematic = body->isKinematic;
            // Kinematic bodies aren't driven by forces or gravity, which would pull against the
            // poses set each frame. The old flag is kept because a racer may have been kinematic
            // already.
            body->isKinematic = true;
            body->StopMotion();
        }
        PauseAll<Statistics>(*racer, h.paused);
        PauseAll<ProgressTracker>(*racer, h.paused);
        PauseAll<PlayerControl>(*racer, h.paused);
        PauseAll<OpponentControl>(*racer, h.paused);
        held_.push_back(std::move(h));
    }
}

void ReplayManager::Release() {
    for (Held& h : held_) {
        // Bodies and components can be destroyed during the film, so both are checked before being
        // restored.
        if (h.body) h.body->isKinematic = h.wasKinematic;
        for (auto& c : h.paused)
            if (c) c->SetEnabled(true);
    }
    held_.clear();
}

void ReplayManager::Describe(engine::TypeBuilder<ReplayManager>& c) {
    using Self = ReplayManager;
    // GetRacersAndStartRecording is overloaded, so the cast picks the version without arguments;
    // the one taking a list isn't registered.
    c.STATIC_FIELD(instance)
        .FIELD(memoryBudgetMB)
        .FIELD(playbackSpeed)
        .FIELD(loopPlayback)
        .FIELD(racers)
        .FIELD(isRecording)
        .FIELD(isPlaying)
        .FIELD(playbackPaused)
        .FIELD(playbackTime)
        .FIELD(replayPercentage)
        .method("GetRacersAndStartRecording",
                static_cast<void (Self::*)()>(&Self::GetRacersAndStartRecording))
        .METHOD(StopRecording)
        .METHOD(HasRecordedFrames)
        .METHOD(StartPlayback)
        .METHOD(StopPlayback)
        .METHOD(RestartReplay)
        .METHOD(TogglePlaybackPause)
        .METHOD(GetReplayPercentage)
        .METHOD(RecordedSeconds)
        .METHOD(RecordedRacerCount)
        .METHOD(RecordedRacer);
}

}  // namespace game
