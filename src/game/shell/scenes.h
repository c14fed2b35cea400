#pragma once

#include "engine/core/enum.h"

namespace Qor {

/// Each name is that of a scene file. Content may refer to them by number, so the numbers are fixed.
ENGINE_ENUM(Scenes, int, None, game, RateMeScene, AirGarageScene = 4, GameFlood, GameAvalanche, GameForest,
            GameLandslide, GameVolcano, GameStation, GameAvalancheExtinguish, GameForestExtinguish,
            GameLandslideExtinguish, GameFloodExtinguish, GameVolcanoExtinguish, GameRefillMirrors, GameRefillSliceIce,
            GameRefillWires, GameRefillSliceRock, GameRefillPipes, Office, Microscope, TableWithMicroscope,
            OpenMicroscope, TableWithTestTubes, OperatingScanner, OperatingRoom, OperatingScannerAndLaser,
            Microscope_microbiologist_attack, Microscope_microbiologist_protection, CutsceneBioEnd,
            CutsceneMedicineReefEnd, CutsceneRescueBoatEnd, CutsceneMedicineEnd, CutsceneMicroBiologistStart,
            CutsceneRescueBoatStart, CutsceneMedicineStart, CutsceneKillThemAllStart, CutsceneMicroBiologistReefEnd,
            CutsceneStart, CutsceneMicroBiologistReefStart, CutsceneCabin, CutsceneKillThemAllEnd, CutsceneBioStart,
            CutsceneMedicineReefStart, CutsceneMicroBiologistEnd, MiniGameRescueBoat, Map, MainMenu, CarWash,
            TireService, Workshop);

}  // namespace Qor
