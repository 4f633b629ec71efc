// Small awaitable operations: actions after a delay or a condition, and the switch of a touch blocker.
#pragma once

#include "ui/hub/window_slot.h"

class TouchBlockerWindow;

namespace CommonAsyncTasks {

using Action = std::function<void()>;

// In scaled time, cut to whole milliseconds.
Task<> Delay(float time, CancellationToken token = {});
Task<> DelayAction(float delay, Action action, CancellationToken token = {});
Task<> DelayTask(float delay, std::function<Task<>()> task);
Task<> DelayTaskAndForget(float delay, std::function<Task<>()> task);
Task<> ActionAfterWaitUntil(std::function<bool()> predicate, Action action);
Task<> TaskAfterWaitUntil(std::function<bool()> predicate, Task<> task, CancellationToken token = {});
Task<> ActionAfterWindowClose(const IUIWindow& window, Action action);
Task<> ActionAfterWindowOpen(const IUIWindow& window, Action action);
// The platform already delivers its callbacks on the main thread, so the action runs within the call.
Task<> MoveToMainThread(Action action);
// Cancelled, for good, from the first frame that finds the object destroyed or inactive.
CancellationToken OnDisableToken(Ref<SceneObject> object);
void BlockInput(const DirectReferenceUI<TouchBlockerWindow>& touchBlocker, bool block, bool showLoader = false);

}  // namespace CommonAsyncTasks
