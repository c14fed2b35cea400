#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace engine {

/// The steps of a frame, in order.
ENGINE_ENUM(Phase, int,      //
            NextFrameCalls,  //
            Device,          // answers from the device and the network
            Input,           // this frame's touches and keys become visible
            Pointer,         // the UI and world colliders get their pointer events
            Gestures,        //
            FirstFrames,     // `OnFirstFrame`
            PhysicsHooks,    // `OnPhysicsStep`; this and the next two run once for each physics step that is due
            Physics,         //
            PhysicsWaits,    //
            Frames,          // `OnFrame`
            TimedCalls,      //
            SceneLoads,      // just before the routines, so that one that waits for a load acts before any first frame
            Routines,        //
            Tweens,          //
            Animators,       //
            Rigs,            //
            LateFrames,      // `OnLateFrame`
            Particles,       //
            Layout,          //
            Audio,           //
            Draw,            //
            EndOfFrame,      //
            Destruction);

/// A module's run-wide state listens here from its first use: `OnPhase(Phase::Tweens) += {this, &Tweens::Step}`.
Event<>& OnPhase(Phase phase);

/// What happens to the program as a whole.
namespace life {

/// True on going to the background, where no frames run; false on returning.
Event<bool>& OnBackground();
Event<bool>& OnFocus();
Event<>& OnQuit();

/// The window's calls. Repeating the present state raises nothing.
void SetBackground(bool in_background);
void SetFocus(bool focused);
bool IsInBackground();

/// Ends the run once this frame is over.
void Quit();
bool IsQuitting();

}  // namespace life
}  // namespace engine
