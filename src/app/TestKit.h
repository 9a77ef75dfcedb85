#pragma once

namespace app::testkit {
/// Registers the test-only components (TestCounter, TestSpawner) that scenario scenes use.
/// The script runner registers them; the windowed game never does.
void RegisterTestKitTypes();
}  // namespace app::testkit
