#pragma once

namespace app::testkit {
/// Registers the test-only components (TestCounter, TestSpawner) that scenario scenes use.
/// The script runner registers them; the windowed game never does.
void RegisterTestKitTypes();
/// Puts the test components' static fields back to their starting values: a script may
/// set them, and the next file starts in a fresh game state.
void ResetTestKitState();
}  // namespace app::testkit
