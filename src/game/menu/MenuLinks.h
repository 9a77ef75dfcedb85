#pragma once

namespace engine {
class Engine;
}

namespace game::MenuLinks {
/// Opens the web address of a deployment setting (an empty or unknown one opens nothing).
void Open(engine::Engine& engine, const char* settingName);
}  // namespace game::MenuLinks
