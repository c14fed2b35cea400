#pragma once

namespace Qor {

/// The list of scenes, declared ahead for whoever only passes one along; its values are in `game/shell/scenes.h`.
/// `Scenes{}` is `None`.
enum class Scenes : int;

}  // namespace Qor
