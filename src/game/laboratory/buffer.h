#pragma once

#include "engine/core/enum.h"
#include "framework/core/buffer_manager.h"

/// The keys under which the laboratory's scenes leave values for one another in `Qor::BufferManager`. A value is found
/// only under the very type that is named here.
struct Buffer {
  enum class Vars {
    NumberAnalyzis,          ///< int, an `AnalyzeType`
    NumberWantedMicrobe,     ///< int, 0 to 4
    MixtureColor,            ///< engine::Color
    NumberEndminiGame,       ///< int
    NumberMiniGameSelected,  ///< int, 0 to 3
    GameMode,                ///< EnumeratorsType::GameMode
    FirstStart,              ///< bool
    numberNextMinigame,      ///< int, 0 to 3
    BioCharacterSkin,        ///< std::string, a skin of "laboratory/patient"
    MicroBiologistType,      ///< int: 0 ashore, 1 at the reef
    RateMeValue,             ///< int, the games finished from the island map
  };
};

/// The sample that is brought to the ship.
ENGINE_ENUM(AnalyzeType, int, Feces, Blood, Urine, Water);

struct EnumeratorsType {
  ENGINE_MEMBER_ENUM(GameMode, int, easy, hard);
  /// The side from which a hint arrow points, in steps of 45 degrees anticlockwise.
  ENGINE_MEMBER_ENUM(PositionOnTheDcreen, int, Left, Bottom_Left, Bottom, Bottom_Right, Right, Top_Right, Top,
                     Top_Left);
};
